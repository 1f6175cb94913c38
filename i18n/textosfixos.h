#pragma once

#include <string>

// Short texts chosen straight from the language code (0 Portuguese,
// 1 Spanish, 2 English; any other code is Portuguese). They never pass
// through the language file, so users cannot reword them. Windows-1252.

// A panel model's name in the model lists: "Modelo 8x40", "Type 8x40".
std::string NomeModeloPainel(int idioma, int linhas, int colunas);

// The controller file's errors and its overwrite question.
std::string ErroNomeArquivoNaoInformado(int idioma);
std::string PerguntaSobreporArquivo(int idioma);

// Marker after the main window's title for a project without a file.
std::string MarcaProjetoNovo(int idioma);

// Filter of the project file's save dialog.
std::string FiltroArquivoProjeto(int idioma);

// The listing preview: PDF save dialog, page count after the title, and the
// report engine's state.
std::string TituloSalvarPdf(int idioma);
std::string FiltroSalvarPdf(int idioma);
std::string SufixoPaginasPrevia(int idioma, int paginas);
enum class EstadoPrevia { Pronto, Ocupado, Concluido };
std::string TextoEstadoPrevia(int idioma, EstadoPrevia estado);

// A column the opened project file lacks: every row holds it empty.
std::string AvisoColunaAusente(int idioma, const std::string& coluna);

// Why a file could not be written, for the system's error number (errno):
// the usual reasons in the language, any other as the system words it. On a
// full disk while `substituindo` an older file, it adds that the new file
// needs room of its own beside the old one.
std::string MotivoFalhaGravacao(int idioma, int erro, bool substituindo);

// Makes every write error of the program give its reason in the language
// chosen in the language file (platform::SetWriteFailureText).
void UsarMotivosFalhaGravacaoNoIdioma();

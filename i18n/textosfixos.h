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

/*
 * Builds short fixed messages by choosing one of three literal wordings by language code and
 * converting the chosen one from UTF-8 to Windows-1252 through Escolher. Where a number joins the
 * words, std::to_string makes it outside the conversion, since digits are the same bytes in both
 * encodings.
 */
#include "textosfixos.h"

#include "cp1252.h"

namespace {

// One text per language, written in UTF-8 here.
std::string Escolher(int idioma, const char* portugues, const char* espanhol, const char* ingles)
{
    // Code 1 picks Spanish and 2 picks English; every other value, including 0, negatives or 7,
    // picks Portuguese.
    const char* texto = idioma == 1 ? espanhol : idioma == 2 ? ingles : portugues;
    return platform::Utf8ToCp1252(texto);
}

} // namespace

std::string NomeModeloPainel(int idioma, int linhas, int colunas)
{
    // Bypasses Escolher because both prefixes are ASCII. Spanish shares "Modelo", so (2, 8, 40)
    // gives "Type 8x40" and (1, 8, 40) gives "Modelo 8x40".
    return std::string(idioma == 2 ? "Type " : "Modelo ") + std::to_string(linhas) + "x"
           + std::to_string(colunas);
}

std::string ErroNomeArquivoNaoInformado(int idioma)
{
    return Escolher(idioma, "ATENÇÃO: Nome do arquivo não foi informado.",
                    "ADVERTENCIA: Nombre de archivo no fue informado.",
                    "WARNING: File name was not informed.");
}

std::string PerguntaSobreporArquivo(int idioma)
{
    return Escolher(
        idioma, "ATENÇÃO: O Arquivo selecionado já existe. Deseja sobrepor o arquivo existente?",
        "NOTA: El archivo seleccionado ya existe. ¿Desea sobrescribir el archivo existente?",
        "PLEASE NOTE: The selected file already exists. Would you like to overwrite the "
        "existing file?");
}

std::string MarcaProjetoNovo(int idioma)
{
    return Escolher(idioma, " [ NOVO ]", " [ NUEVO ]", " [ NEW ]");
}

std::string FiltroArquivoProjeto(int idioma)
{
    return Escolher(idioma, "Tipo de Arquivo (*.ov1)|*.ov1|Todos os Arquivos (*.*)|*.*",
                    "Tipo de Archivo (*.ov1)|*.ov1|Todos los Archivos (*.*)|*.*",
                    "File Type (*.ov1)|*.ov1|All Files (*.*)|*.*");
}

std::string TituloSalvarPdf(int idioma)
{
    return Escolher(idioma, "Salvar Arquivo", "Guardar Archivo", "Save File");
}

std::string FiltroSalvarPdf(int idioma)
{
    return Escolher(idioma, "Arquivo PDF (*.pdf)|*.PDF", "Archivo PDF (*.pdf)|*.PDF",
                    "PDF File (*.pdf)|*.PDF");
}

std::string SufixoPaginasPrevia(int idioma, int paginas)
{
    // Only exactly 1 takes the singular: 0 gives " - 0 pages" in English, and 3 gives " - 3
    // páginas".
    if (paginas == 1) {
        return Escolher(idioma, " - 1 página", " - 1 página", " - 1 page");
    }
    return " - " + std::to_string(paginas) + Escolher(idioma, " páginas", " páginas", " pages");
}

std::string TextoEstadoPrevia(int idioma, EstadoPrevia estado)
{
    switch (estado) {
    case EstadoPrevia::Ocupado:
        return Escolher(idioma, "Ocupado", "Ocupado", "Busy");
    case EstadoPrevia::Concluido:
        return Escolher(idioma, "Concluído", "Terminado", "Finished");
    case EstadoPrevia::Pronto:
    // A value outside the three enumerators shares Pronto's text.
    default:
        return Escolher(idioma, "Pronto", "Listo", "Ready");
    }
}

std::string AvisoColunaAusente(int idioma, const std::string& coluna)
{
    // coluna is placed between the converted pieces with no conversion of its own.
    return Escolher(idioma, "AVISO: o arquivo do projeto não tem a coluna ",
                    "AVISO: el archivo del proyecto no tiene la columna ",
                    "WARNING: the project file has no column ")
           + coluna
           + Escolher(idioma, "; ela fica vazia em todas as linhas.",
                      "; queda vacía en todas las filas.", "; it is empty on every row.");
}

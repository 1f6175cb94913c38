#include "textosfixos.h"

#include <cerrno>
#include <cstring>

#include "cp1252.h"
#include "idiomas.h"
#include "savefile.h"

namespace {

// One text per language, written in UTF-8 here.
std::string Escolher(int idioma, const char* portugues, const char* espanhol, const char* ingles)
{
    const char* texto = idioma == 1 ? espanhol : idioma == 2 ? ingles : portugues;
    return platform::Utf8ToCp1252(texto);
}

} // namespace

std::string NomeModeloPainel(int idioma, int linhas, int colunas)
{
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
    default:
        return Escolher(idioma, "Pronto", "Listo", "Ready");
    }
}

std::string AvisoColunaAusente(int idioma, const std::string& coluna)
{
    return Escolher(idioma, "AVISO: o arquivo do projeto não tem a coluna ",
                    "AVISO: el archivo del proyecto no tiene la columna ",
                    "WARNING: the project file has no column ")
           + coluna
           + Escolher(idioma, "; ela fica vazia em todas as linhas.",
                      "; queda vacía en todas las filas.", "; it is empty on every row.");
}

std::string MotivoFalhaGravacao(int idioma, int erro, bool substituindo)
{
    std::string motivo;
    switch (erro) {
    case ENOSPC:
        motivo = Escolher(idioma, "Não há espaço no dispositivo",
                          "No queda espacio en el dispositivo", "No space left on device");
        break;
    case EDQUOT:
        motivo = Escolher(idioma, "Cota de disco excedida", "Cuota de disco excedida",
                          "Disk quota exceeded");
        break;
    case EACCES:
    case EPERM:
        motivo = Escolher(idioma, "Permissão negada", "Permiso denegado", "Permission denied");
        break;
    case EROFS:
        motivo = Escolher(idioma, "Sistema de arquivos somente leitura",
                          "Sistema de archivos de solo lectura", "Read-only file system");
        break;
    case EISDIR:
        motivo = Escolher(idioma, "É um diretório", "Es un directorio", "Is a directory");
        break;
    case ENOENT:
        motivo = Escolher(idioma, "Arquivo ou diretório inexistente",
                          "No existe el archivo o el directorio", "No such file or directory");
        break;
    case ENOTDIR:
        motivo = Escolher(idioma, "Não é um diretório", "No es un directorio", "Not a directory");
        break;
    case ENAMETOOLONG:
        motivo = Escolher(idioma, "Nome de arquivo muito longo",
                          "Nombre de archivo demasiado largo", "File name too long");
        break;
    case EEXIST:
        motivo = Escolher(idioma,
                          "o arquivo passou a existir: outro programa o criou durante a gravação, "
                          "e ele foi mantido",
                          "el archivo ahora existe: otro programa lo creó durante la grabación, "
                          "y se ha conservado",
                          "the file exists now: another program made it while this one was "
                          "written, and it is kept");
        break;
    case ENOTSUP:
        motivo = Escolher(idioma, "não é um arquivo comum (é um dispositivo ou um canal)",
                          "no es un archivo común (es un dispositivo o un canal)",
                          "not a regular file (a device or a pipe); it is never replaced");
        break;
    case EIO:
        motivo = Escolher(idioma, "Erro de entrada/saída", "Error de entrada/salida",
                          "Input/output error");
        break;
    default:
        motivo = platform::Utf8ToCp1252(std::strerror(erro));
        break;
    }
    if (substituindo && (erro == ENOSPC || erro == EDQUOT)) {
        motivo += Escolher(idioma,
                           ": falta espaço no disco para o novo arquivo, que é gravado ao lado do "
                           "antigo antes de substituí-lo",
                           ": falta espacio en el disco para el archivo nuevo, que se graba junto "
                           "al antiguo antes de reemplazarlo",
                           ": the disk lacks room for the new file, which is written beside the "
                           "old one before it replaces it");
    }
    return motivo;
}

void UsarMotivosFalhaGravacaoNoIdioma()
{
    platform::SetWriteFailureText([](int erro, bool substituindo) {
        return MotivoFalhaGravacao(TIdiomas::IdiomaAtual(), erro, substituindo);
    });
}

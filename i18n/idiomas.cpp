#include "idiomas.h"

#include <optional>
#include <string_view>

#include "inifile.h"
#include "programdir.h"
#include "savefile.h"

namespace {

constexpr std::string_view kSecaoConfig = "CONFIG";
constexpr std::string_view kChaveIdioma = "IDIOMAUTILIZADO";
// A text with line breaks keeps to one line of the file.
constexpr std::string_view kQuebraDeLinha = "\r\n";
constexpr std::string_view kMarcaQuebra = "<PULALINHA>";

std::optional<int> gIdiomaDaExecucao;

std::string ArquivoIdiomas()
{
    return platform::ProgramDirectory() + "IDIOMAS93.INI";
}

int IdiomaDoArquivo(const platform::IniFile& arquivo)
{
    // Exact and case-sensitive: a hand-typed "e" stays Portuguese.
    const std::string letra = arquivo.ReadString(kSecaoConfig, kChaveIdioma, "P");
    if (letra == "E") {
        return 1;
    }
    if (letra == "I") {
        return 2;
    }
    return 0;
}

std::string_view SecaoDoIdioma(int idioma)
{
    switch (idioma) {
    case 1:
        return "ESPANHOL";
    case 2:
        return "INGLES";
    default:
        return "PORTUGUES";
    }
}

std::string TrocarTodos(std::string texto, std::string_view de, std::string_view para)
{
    size_t pos = 0;
    while ((pos = texto.find(de, pos)) != std::string::npos) {
        texto.replace(pos, de.size(), para);
        pos += para.size();
    }
    return texto;
}

// A stored value loses its trailing blanks when read back, so the default
// loses them too and the first look-up returns what every later one will.
std::string SemBrancosFinais(std::string texto)
{
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) {
        texto.pop_back();
    }
    return texto;
}

std::string LerDoArquivo(platform::IniFile& arquivo, int idioma, const std::string& chave,
                         const std::string& padrao);

} // namespace

int TIdiomas::IdiomaAtual()
{
    if (gIdiomaDaExecucao) {
        return *gIdiomaDaExecucao;
    }
    return IdiomaDoArquivo(platform::IniFile(ArquivoIdiomas()));
}

void TIdiomas::SetRunLanguage(std::optional<int> idioma) noexcept
{
    gIdiomaDaExecucao = idioma;
}

void TIdiomas::DefinirIdioma(int idioma)
{
    const char* letra = idioma == 1 ? "E" : idioma == 2 ? "I" : "P";
    platform::WriteProfileString(ArquivoIdiomas(), kSecaoConfig, kChaveIdioma, letra);
}

std::string TIdiomas::LerTexto(const std::string& chave, const std::string& padrao)
{
    platform::IniFile arquivo(ArquivoIdiomas());
    return LerDoArquivo(arquivo, gIdiomaDaExecucao ? *gIdiomaDaExecucao : IdiomaDoArquivo(arquivo),
                        chave, padrao);
}

std::string TIdiomas::LerTextoNoIdioma(int idioma, const std::string& chave,
                                       const std::string& padrao)
{
    platform::IniFile arquivo(ArquivoIdiomas());
    return LerDoArquivo(arquivo, idioma, chave, padrao);
}

namespace {

std::string LerDoArquivo(platform::IniFile& arquivo, int idioma, const std::string& chave,
                         const std::string& padrao)
{
    const std::string_view secao = SecaoDoIdioma(idioma);
    const std::string texto = arquivo.ReadString(secao, chave, SemBrancosFinais(padrao));
    // Storing what is shown is how the file fills itself for translators. A
    // stored key would only be written back as it reads, and rewriting it
    // would lose the quotes a translator put around leading blanks. A text
    // that cannot be stored (a read-only file or folder) is shown all the
    // same: the operation that asked for it goes on.
    if (!arquivo.ValueExists(secao, chave)) {
        arquivo.WriteString(secao, chave, TrocarTodos(texto, kQuebraDeLinha, kMarcaQuebra));
        try {
            arquivo.UpdateFile();
        } catch (const platform::WriteError&) {
        }
    }
    return TrocarTodos(texto, kMarcaQuebra, kQuebraDeLinha);
}

} // namespace

void TIdiomas::GravarTexto(const std::string& chave, const std::string& texto)
{
    platform::IniFile arquivo(ArquivoIdiomas());
    arquivo.WriteString(SecaoDoIdioma(IdiomaAtual()), chave,
                        TrocarTodos(texto, kQuebraDeLinha, kMarcaQuebra));
    try {
        arquivo.UpdateFile();
    } catch (const platform::WriteError&) {
    }
}

/*
 * Reads and writes the designer's INI settings file in the program directory: the LED size in one
 * section, and up to kRecentCount recent project paths under numbered keys in another. Each call
 * opens the file anew, so nothing is cached between calls. AddRecentProject reads the current
 * list, puts the path first and writes every key back.
 */
#include "editorsettings.h"

#include <algorithm>
#include <cstdlib>

#include "inifile.h"
#include "programdir.h"

namespace {

constexpr const char* kSecaoEditor = "EDITOR";
constexpr const char* kChaveTamanhoLed = "TAMANHO_LED";
constexpr const char* kSecaoRecentes = "PROJETOS_RECENTES";

std::string ChaveRecente(std::size_t indice)
{
    // Keys count from 1, so index 0 is ARQUIVO1 and index 4 is ARQUIVO5.
    return "ARQUIVO" + std::to_string(indice + 1);
}

} // namespace

std::string EditorSettings::FilePath()
{
    return platform::ProgramDirectory() + "CONFIG_EDITOR.INI";
}

int EditorSettings::LedSize(int standard)
{
    const std::string texto =
        platform::ReadProfileString(FilePath(), kSecaoEditor, kChaveTamanhoLed, "");
    char* fim = nullptr;
    const long valor = std::strtol(texto.c_str(), &fim, 10);
    // An empty text, trailing characters such as "12px", or a value outside 1..1000 gives
    // `standard`, while "24" gives 24.
    if (texto.empty() || *fim != '\0' || valor < 1 || valor > 1000) {
        return standard;
    }
    return static_cast<int>(valor);
}

void EditorSettings::SetLedSize(int pixels)
{
    platform::WriteProfileString(FilePath(), kSecaoEditor, kChaveTamanhoLed,
                                 std::to_string(pixels));
}

std::vector<std::string> EditorSettings::RecentProjects()
{
    const platform::IniFile arquivo(FilePath());
    std::vector<std::string> recentes;
    for (std::size_t i = 0; i < kRecentCount; ++i) {
        const std::string caminho = arquivo.ReadString(kSecaoRecentes, ChaveRecente(i), "");
        // Blank keys and repeats are skipped, so a path stored under two keys appears once, at its
        // first position.
        if (!caminho.empty()
            && std::find(recentes.begin(), recentes.end(), caminho) == recentes.end()) {
            recentes.push_back(caminho);
        }
    }
    return recentes;
}

void EditorSettings::AddRecentProject(const std::string& path)
{
    // A path that is empty or only spaces and tabs is not recorded.
    if (path.find_first_not_of(" \t") == std::string::npos) {
        return;
    }
    std::vector<std::string> recentes = RecentProjects();
    // Removing an existing copy first moves a reopened project to the front instead of listing it
    // twice. With five entries already listed, the last one then falls off.
    recentes.erase(std::remove(recentes.begin(), recentes.end(), path), recentes.end());
    recentes.insert(recentes.begin(), path);
    platform::IniFile arquivo(FilePath());
    for (std::size_t i = 0; i < kRecentCount; ++i) {
        // Keys past the list's end are written empty, which clears entries left from a longer
        // list.
        arquivo.WriteString(kSecaoRecentes, ChaveRecente(i),
                            i < recentes.size() ? recentes[i] : "");
    }
    arquivo.UpdateFile();
}

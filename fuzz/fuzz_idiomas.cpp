// The language file on any bytes: translators edit it by hand. Every look-up
// gives a text, and the text a look-up stores is the one the next gives.
// links: i18n platform
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzzfolder.h"
#include "idiomas.h"
#include "programdir.h"
#include "usererror.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        const std::string path = FuzzFolder("idiomas");
        platform::SetProgramDirectory(path);
        return path;
    }();
    {
        std::ofstream out(folder + "/IDIOMAS93.INI", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int idioma = TIdiomas::IdiomaAtual();
    if (idioma < 0 || idioma > 2) {
        __builtin_trap();
    }
    static const char* const kChaves[][2] = {{"TITULO_PRINCIPAL", "Pain\xE9is"},
                                             {"AVISO", "Line one\r\nline two "},
                                             {"NOVA_CHAVE", "blank ends  "},
                                             {"aviso", ""}};
    for (const auto& chave : kChaves) {
        const std::string primeira = TIdiomas::LerTexto(chave[0], chave[1]);
        if (TIdiomas::LerTexto(chave[0], "another default") != primeira) {
            __builtin_trap();
        }
    }
    TIdiomas::DefinirIdioma((idioma + 1) % 3);
    if (TIdiomas::IdiomaAtual() != (idioma + 1) % 3) {
        __builtin_trap();
    }
    return 0;
}

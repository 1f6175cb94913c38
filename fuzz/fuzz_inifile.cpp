// The INI profile reader on any bytes: font and language files are edited by
// hand and may hold anything.
// links: platform
#include <cstdint>
#include <string>

#include "fuzzfolder.h"
#include "inifile.h"
#include "savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzFolder("ini") + "/f.ini";
    platform::WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(data), size));
    platform::IniFile ini(path);
    for (const auto& entry : ini.Entries()) {
        const std::string value = ini.ReadString(entry.section, entry.key, "");
        if (entry.firstSection && !ini.ValueExists(entry.section, entry.key)) {
            __builtin_trap();
        }
        (void)value;
    }
    ini.WriteString("Lumivaria 5x5", "65", "0111110100101000111100000");
    ini.WriteString("[odd", "=key", "value");
    ini.UpdateFile();
    platform::IniFile again(path);
    if (again.ReadString("Lumivaria 5x5", "65", "") != "0111110100101000111100000") {
        __builtin_trap();
    }
    return 0;
}

// The project file loader on any bytes: a ".ov1" file may be cut, damaged or
// another program's database. Whatever opens must also export.
// links: store export engine i18n platform
#include <cstdint>
#include <cstdlib>
#include <string>

#include "projectfuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = projectfuzzing::Setup("projectfile") + "/p.ov1";
    platform::WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(data), size));
    projectfuzzing::OpenAndExport(path, false);
    return 0;
}

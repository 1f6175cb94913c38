// The route list importer of letreiro-cli on any bytes: spreadsheets write
// these files by hand. A list that imports must give a project that opens
// and exports; any other list is refused by line and column.
// links: import store export engine i18n platform
// sources: ../cli/cmd_import.cpp ../cli/command.cpp
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "command.h"
#include "projectfuzzing.h"

namespace {

const CliCommand& Import()
{
    for (const CliCommand& command : CliCommands()) {
        if (std::string(command.name) == "import") {
            return command;
        }
    }
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = projectfuzzing::Setup("routes");
    const std::string routes = folder + "/routes.csv";
    const std::string project = folder + "/routes.ov1";
    std::remove(project.c_str());
    {
        std::ofstream out(routes, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::ostringstream out;
    std::ostringstream err;
    try {
        Import().run({routes, "-o", project}, out, err);
    } catch (const platform::UserError&) {
        return 0;
    } catch (const CommandError&) {
        return 0; // every bad line named, nothing written
    }
    projectfuzzing::OpenAndExport(project, false);
    return 0;
}

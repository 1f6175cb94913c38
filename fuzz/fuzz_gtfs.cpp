// The transit-feed importer of letreiro-cli on any bytes: feeds come from
// every agency's own tools. The input is routes.txt, a form feed, trips.txt
// and, after a second form feed, a layout file; an input that starts as a zip
// file ("PK") is the feed's zip itself. A feed that imports must give a
// project that opens and exports; any other feed is refused by file, line and
// column.
// links: gtfs import store export engine i18n platform
// sources: ../cli/cmd_importgtfs.cpp ../cli/command.cpp
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "command.h"
#include "projectfuzzing.h"

namespace {

const CliCommand& ImportGtfs()
{
    for (const CliCommand& command : CliCommands()) {
        if (std::string(command.name) == "import-gtfs") {
            return command;
        }
    }
    __builtin_trap();
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = projectfuzzing::Setup("gtfs");
    const std::string feed = folder + "/feed";
    const std::string project = folder + "/feed.ov1";
    mkdir(feed.c_str(), 0755);
    std::remove(project.c_str());
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.compare(0, 2, "PK") == 0) {
        // Damaged, truncated, doubled or oddly named entries: named, never read wrong.
        const std::string zip = folder + "/feed.zip";
        Write(zip, input);
        std::ostringstream out;
        std::ostringstream err;
        try {
            ImportGtfs().run({zip, "-o", project}, out, err);
        } catch (const platform::UserError&) {
            projectfuzzing::Check(projectfuzzing::ReadAll(project).empty());
            return 0;
        } catch (const UsageError&) {
            return 0;
        }
        projectfuzzing::OpenAndExport(project, false);
        return 0;
    }
    const auto first = input.find('\f');
    const auto second = first == std::string::npos ? first : input.find('\f', first + 1);
    Write(feed + "/routes.txt", input.substr(0, first));
    Write(feed + "/trips.txt",
          first == std::string::npos ? "" : input.substr(first + 1, second - first - 1));
    std::vector<std::string> args = {feed, "-o", project};
    if (second != std::string::npos) {
        Write(folder + "/layout.ini", input.substr(second + 1));
        args.insert(args.end(), {"--layout", folder + "/layout.ini"});
    }
    std::ostringstream out;
    std::ostringstream err;
    try {
        ImportGtfs().run(args, out, err);
    } catch (const platform::UserError&) {
        return 0;
    } catch (const UsageError&) {
        return 0;
    }
    projectfuzzing::OpenAndExport(project, false);
    return 0;
}

// letreiro-cli import-gtfs: a whole project from a transit feed. One
// destination per route and headsign, laid out on the vehicle's panels and
// typed on real matrices, so the project holds what the designer would make.
#include <optional>
#include <ostream>

#include "command.h"
#include "feedimport.h"
#include "modeloonibus.h"
#include "projectbuilder.h"
#include "savefile.h"
#include "usererror.h"

namespace {

constexpr const char* kUsage =
    "import-gtfs FEED -o PROJECT.ov1 [--vehicle CODE] [--layout LAYOUT.ini] [--routes R1,R2,...] "
    "[--map MAP.csv] [--extras EXTRAS.csv] [--force] [--strict]";

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    for (char c : text + ",") {
        if (c != ',') {
            item += c;
        } else if (!item.empty()) {
            items.push_back(item);
            item.clear();
        }
    }
    return items;
}

int RunImportGtfs(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    gtfs::FeedImportOptions options;
    options.vehicle = static_cast<ModeloOnibus>(
        args.Integer("vehicle", static_cast<int>(ModeloOnibus::moAvulso), 1, 8));
    args.Value("layout", options.layout);
    std::string routes;
    if (args.Value("routes", routes)) {
        options.routes = SplitList(routes);
    }
    std::string map;
    args.Value("map", map);
    args.Value("extras", options.extras);
    const bool force = args.Flag("force");
    const bool strict = args.Flag("strict");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError("needs one feed (a zip file or a folder) and -o PROJECT.ov1");
    }
    options.feed = positional[0];
    output = WithDefaultExtension(output, ".ov1");
    // A folder's files are the feed's inputs, as a zip file is.
    std::vector<std::string> inputs = {options.feed, options.layout, options.extras};
    for (const char* file : {"/routes.txt", "/trips.txt", "/agency.txt"}) {
        inputs.push_back(options.feed + file);
    }
    CheckOutputFile(output, inputs, force);
    if (!map.empty()) {
        if (map == output) {
            throw UsageError("the map and the project need two files");
        }
        CheckOutputFile(map, inputs, force);
    }

    gtfs::FeedImport imported = gtfs::ImportFeed(options);
    for (const std::string& warning : imported.warnings) {
        err << "letreiro-cli import-gtfs: " << ToTerminal(warning) << "\n";
    }
    // The map appears only with the project: it is committed after it.
    std::optional<platform::SaveFile> mapFile;
    if (!map.empty()) {
        mapFile.emplace(map);
        mapFile->Write(gtfs::DestinationMapCsv(imported.feed));
    }
    const int panels =
        import::WriteProject(imported.lines, store::TipoOnibusGravado(options.vehicle), output);
    if (mapFile) {
        mapFile->Commit();
    }
    out << "imported " << imported.feed.destinations.size() << " destinations ("
        << imported.feed.trips << " trips) and " << imported.extras << " extras into " << panels
        << " panels: " << output
        << CharactersSummary(imported.characters.plainLetters, imported.characters.leftOut) << "\n";
    // The project is written all the same: the warnings name what to mend.
    return strict && imported.characters.plainLetters + imported.characters.leftOut > 0 ? 1 : 0;
}

} // namespace

LETREIRO_CLI_COMMAND("import-gtfs", kUsage,
                     "builds a project from a transit feed (GTFS): one destination per route and "
                     "headsign, laid out on the vehicle's panels; --strict ends with status 1 when a "
                     "character had to be typed as its plain letter or left out",
                     RunImportGtfs);

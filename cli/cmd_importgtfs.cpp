// letreiro-cli import-gtfs: a whole project from a transit feed. One
// destination per route and headsign, laid out on the vehicle's panels and
// typed on real matrices, so the project holds what the designer would make.
#include <filesystem>
#include <optional>
#include <ostream>

#include "command.h"
#include "feedimport.h"
#include "modeloonibus.h"
#include "projectbuilder.h"
#include "savefile.h"
#include "usererror.h"

namespace {

// "2290-10, 2002-10" as a shell passes it: each item without its blanks.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    for (char c : text + ",") {
        if (c != ',') {
            item += c;
            continue;
        }
        const auto first = item.find_first_not_of(" \t");
        if (first != std::string::npos) {
            items.push_back(item.substr(first, item.find_last_not_of(" \t") - first + 1));
        }
        item.clear();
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
        options.routes.routes = SplitList(routes);
    }
    std::string agencies;
    if (args.Value("agency", agencies)) {
        options.routes.agencies = SplitList(agencies);
    }
    std::string map;
    args.Value("map", map);
    args.Value("extras", options.extras);
    const bool force = args.Flag("force");
    const bool strict = args.Flag("strict");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError(platform::UserText("GTFS_USO"));
    }
    options.feed = positional[0];
    // A folder's files are the feed's inputs, as a zip file is.
    std::vector<std::string> inputs = {options.feed, options.layout, options.extras};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(options.feed, error)) {
        inputs.push_back(entry.path().string());
    }
    std::vector<std::string> outputs = {output};
    if (!map.empty()) {
        outputs.push_back(map);
    }
    CheckOutputFiles(outputs, inputs, force);

    gtfs::FeedImport imported = gtfs::ImportFeed(options);
    for (const platform::UserText& warning : imported.warnings) {
        Warning(err) << MessageToTerminal(platform::RenderUtf8(warning).Bytes()) << "\n";
    }
    // The map appears only with the project: it is committed after it.
    std::optional<platform::SaveFile> mapFile;
    if (!map.empty()) {
        mapFile.emplace(map);
        mapFile->Write(gtfs::DestinationMapCsv(imported.feed));
    }
    if (const std::uint64_t bytes = import::EstimatedProjectBytes(imported.lines);
        bytes > 1000000000) {
        Warning(err) << platform::RenderUtf8(
                            platform::UserText("IMPORT_PROJETO_GRANDE",
                                               {platform::Utf8Text(import::DescribeBytes(bytes))}))
                            .Bytes()
                     << "\n";
    }
    const int panels =
        import::WriteProject(imported.lines, store::TipoOnibusGravado(options.vehicle), output);
    if (mapFile) {
        mapFile->Commit();
    }
    out << platform::RenderUtf8(
               platform::UserText("GTFS_RESUMO",
                                  {imported.feed.destinations.size(), imported.feed.trips,
                                   imported.extras, panels, platform::Utf8Text(output),
                                   import::CharactersSummary(imported.characters.plainLetters,
                                                             imported.characters.leftOut)}))
               .Bytes()
        << "\n";
    // The project is written all the same: the warnings name what to mend.
    return strict && imported.characters.plainLetters + imported.characters.leftOut > 0 ? 1 : 0;
}

} // namespace

LETREIRO_CLI_COMMAND("import-gtfs", "CLI_USO_IMPORT_GTFS", "CLI_AJUDA_IMPORT_GTFS", RunImportGtfs);

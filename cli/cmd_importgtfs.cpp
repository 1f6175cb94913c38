// letreiro-cli import-gtfs: a whole project from a transit feed. One
// destination per route and headsign, laid out on the vehicle's panels and
// typed on real matrices, so the project holds what the designer would make.
#include <optional>
#include <ostream>
#include <sys/stat.h>

#include "command.h"
#include "dtm_destino.h"
#include "feedimport.h"
#include "modeloonibus.h"
#include "projectbuilder.h"
#include "savefile.h"
#include "usererror.h"

namespace {

constexpr const char* kUsage =
    "import-gtfs FEED -o PROJECT.ov1 [--vehicle CODE] [--layout LAYOUT.ini] [--routes R1,R2,...] "
    "[--map MAP.csv] [--extras EXTRAS.csv] [--force]";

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

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) {
        return a == b;
    }
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A file the command writes: never one it reads, and an existing one only
// with --force.
void CheckOutput(const std::string& output, const std::vector<std::string>& inputs, bool force)
{
    for (const std::string& input : inputs) {
        if (!input.empty() && SameFile(output, input)) {
            throw platform::UserError(output + " is also read by this import; nothing written");
        }
    }
    struct stat st {};
    if (stat(output.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || !force)) {
        throw platform::UserError(S_ISDIR(st.st_mode)
                                      ? output + " is a folder; nothing written"
                                      : output + " exists; nothing written (--force replaces it)");
    }
}

int RunImportGtfs(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    for (const std::string& arg : rawArgs) {
        if (arg == "--help" || arg == "-h") {
            out << "usage: letreiro-cli " << kUsage
                << "\n\nOne destination per route and headsign of the feed (a zip file or a "
                   "folder), numbered in the order of the route short names. CODE is the "
                   "vehicle model (1 to 8; 8, the default, is a free composition with a 16 x 128 "
                   "front, an 8 x 80 side and a 13 x 32 rear). LAYOUT.ini sets, per position, "
                   "show, fonts, division, scroll, align and size; --map writes the table of "
                   "numbers for drivers; --extras adds extras from a route list.\n";
            return 0;
        }
    }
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
    CheckOutput(output, inputs, force);
    if (!map.empty()) {
        if (SameFile(map, output)) {
            throw UsageError("the map and the project need two files");
        }
        CheckOutput(map, inputs, force);
    }

    const gtfs::FeedImport imported = gtfs::ImportFeed(options);
    for (const std::string& warning : imported.warnings) {
        err << "letreiro-cli import-gtfs: " << ToTerminal(warning) << "\n";
    }
    TDtm_Destino dados;
    dados.AbrirTabela("");
    const int panels =
        import::BuildProject(dados, imported.lines, store::TipoOnibusGravado(options.vehicle));
    // The map appears only with the project: it is committed after it.
    std::optional<platform::SaveFile> mapFile;
    if (!map.empty()) {
        mapFile.emplace(map);
        mapFile->Write(gtfs::DestinationMapCsv(imported.feed));
    }
    dados.SalvarArquivo(output);
    if (mapFile) {
        mapFile->Commit();
    }
    out << "imported " << imported.feed.destinations.size() << " destinations ("
        << imported.feed.trips << " trips) and " << imported.extras << " extras into " << panels
        << " panels: " << output << "\n";
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("import-gtfs", kUsage,
                     "builds a project from a transit feed (GTFS): one destination per route and "
                     "headsign, laid out on the vehicle's panels",
                     RunImportGtfs);

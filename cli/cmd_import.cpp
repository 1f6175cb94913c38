// letreiro-cli import: a whole project from a route list kept in a
// spreadsheet. Every line is typed on a real matrix and stored as the
// designer stores a panel, so the export gives what typing it would give.
#include <ostream>

#include "command.h"
#include "modeloonibus.h"
#include "projectbuilder.h"
#include "routelistreader.h"

namespace {

int RunImport(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    // The vehicle model is a number from 0 to 8, with moAvulso as the default.
    const int vehicle = args.Integer("vehicle", static_cast<int>(ModeloOnibus::moAvulso), 0, 8);
    const bool force = args.Flag("force");
    const bool keepGoing = args.Flag("keep-going");
    const bool strict = args.Flag("strict");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError(platform::UserText("IMPORT_USO"));
    }
    const std::string& routes = positional[0];
    // The output file is checked before the route list is read or parsed.
    CheckOutputFile(output, {routes}, force);
    const std::string text = import::ReadRouteListFile(routes);

    import::RouteListReader reader(routes);
    reader.SetKeepGoing(keepGoing);
    auto printWarnings = [&] {
        for (const auto& warning : reader.Warnings()) {
            Warning(err) << MessageToTerminal(platform::RenderUtf8(warning).Bytes()) << "\n";
        }
    };
    std::vector<import::RouteLine> lines;
    try {
        // On an ImportError, the warnings gathered so far are printed before the error goes on to
        // the caller.
        lines = reader.Read(text);
    } catch (const import::ImportError&) {
        printWarnings();
        throw;
    }
    printWarnings();
    // Any problem line stops the command before a project is written, and the message gives how
    // many lines were bad.
    if (!reader.Problems().empty()) {
        for (const auto& problem : reader.Problems()) {
            Warning(err) << MessageToTerminal(problem.Utf8()) << "\n";
        }
        const std::size_t bad = reader.Problems().size();
        throw CommandError(
            platform::UserText(bad == 1 ? "IMPORT_UMA_LINHA_RUIM" : "IMPORT_LINHAS_RUINS", {bad}));
    }
    // A project estimated above 1000000000 bytes only draws a warning; it is still written.
    if (const std::uint64_t bytes = import::EstimatedProjectBytes(lines); bytes > 1000000000) {
        Warning(err) << platform::RenderUtf8(
                            platform::UserText("IMPORT_PROJETO_GRANDE",
                                               {platform::Utf8Text(import::DescribeBytes(bytes))}))
                            .Bytes()
                     << "\n";
    }
    const int panels = import::WriteProject(
        lines, store::TipoOnibusGravado(static_cast<ModeloOnibus>(vehicle)), output);
    const platform::UserText panelCount(panels == 1 ? "IMPORT_UM_PAINEL" : "IMPORT_PAINEIS",
                                        {panels});
    // The summary counts the lines, the panels and the plain or left-out characters. With
    // --strict, any plain or left-out character makes the exit status 1.
    out << platform::RenderUtf8(
               platform::UserText(
                   lines.size() == 1 ? "IMPORT_RESUMO_UMA_LINHA" : "IMPORT_RESUMO",
                   {lines.size(), panelCount, platform::Utf8Text(output),
                    import::CharactersSummary(reader.PlainLetters(), reader.LeftOut())}))
               .Bytes()
        << "\n";
    // The project is written all the same: the warnings name what to mend.
    return strict && reader.PlainLetters() + reader.LeftOut() > 0 ? 1 : 0;
}

} // namespace

// Registers the import command with its usage text, its help text and RunImport.
LETREIRO_CLI_COMMAND("import", "CLI_USO_IMPORT", "CLI_AJUDA_IMPORT", RunImport);

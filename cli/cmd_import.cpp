// letreiro-cli import: a whole project from a route list kept in a
// spreadsheet. Every line is typed on a real matrix and stored as the
// designer stores a panel, so the export gives what typing it would give.
#include <fstream>
#include <iterator>
#include <ostream>

#include "command.h"
#include "dtm_destino.h"
#include "modeloonibus.h"
#include "projectbuilder.h"
#include "routelistreader.h"
#include "usererror.h"

namespace {

int RunImport(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    const int vehicle = args.Integer("vehicle", static_cast<int>(ModeloOnibus::moAvulso), 0, 8);
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError("needs one route list and -o PROJECT.ov1");
    }
    output = WithDefaultExtension(output, ".ov1");
    std::ifstream in(positional[0], std::ios::binary);
    if (!in) {
        throw platform::UserError("cannot read " + positional[0]);
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    import::RouteListReader reader(positional[0]);
    std::vector<import::RouteLine> lines = reader.Read(text);
    for (const auto& warning : reader.Warnings()) {
        err << "letreiro-cli import: " << ToTerminal(warning) << "\n";
    }
    TDtm_Destino dados;
    dados.AbrirTabela("");
    const int panels = import::BuildProject(
        dados, lines, store::TipoOnibusGravado(static_cast<ModeloOnibus>(vehicle)));
    // The table is not used again: it is written without being read back.
    dados.WriteProjectFile(output);
    out << "imported " << lines.size() << " lines into " << panels << " panels: " << output << "\n";
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND(
    "import", "import ROUTES.csv -o PROJECT.ov1 [--vehicle CODE]",
    "builds a project from a route list (kind, number, position, rows, cols, slot, time, font, "
    "division, scroll, text)",
    RunImport);

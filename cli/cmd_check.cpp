// letreiro-cli check: the whole project checked before it goes to the bus,
// with the rules the designer and the export use.
#include <ostream>

#include "command.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "findingtext.h"
#include "projectchecker.h"
#include "usererror.h"

namespace {

// Exit statuses: a script can tell a clean project from one with warnings
// only and from one that must not go to the bus.
constexpr int kClean = 0;
constexpr int kWarningsOnly = 1;
constexpr int kErrors = 2;

int RunCheck(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    CliArgs args(rawArgs);
    const bool json = args.Flag("json");
    const bool destinations = args.Flag("destinations");
    const bool extras = args.Flag("extras");
    const bool all = args.Flag("all");
    const auto positional = args.Finish();
    if (positional.size() != 1) {
        throw UsageError(platform::UserText("CLI_UM_PROJETO"));
    }
    if ((extras || destinations) && all) {
        throw UsageError(platform::UserText(
            "CLI_OPCOES_EXCLUSIVAS", {platform::Utf8Text(extras ? "--extras" : "--destinations"),
                                      platform::Utf8Text("--all")}));
    }
    // Both kinds unless narrowed: what the export refuses, the check finds.
    CheckScope scope;
    scope.destinations = destinations || !extras;
    scope.extras = extras || !destinations;

    TDtm_Destino dados;
    // Each row's streams are checked as the file is read and not kept.
    ProjectChecker checker(dados.Cds_DestinosExtras(), scope);
    try {
        OpenProjectFileToLook(
            dados, positional[0], err, {},
            [&checker](const store::MemTable::Values& row,
                       const store::ProjectFile::Streams& streams) { checker.Take(row, streams); });
    } catch (const platform::UserError& e) {
        // A project that cannot be read must not go to the bus either.
        Warning(err) << MessageToTerminal(e.Utf8()) << "\n";
        return kErrors;
    }
    const CheckReport report =
        checker.Finish(ExportacaoProjeto::PosicoesDaTabela(dados), dados.ColunasAusentes());
    if (json) {
        PrintFindingsJson(out, report.findings);
        err << ToTerminal(CheckSummary(report, scope)) << "\n";
    } else {
        for (const Finding& finding : report.findings) {
            out << FindingLine(finding) << "\n";
        }
        out << ToTerminal(CheckSummary(report, scope)) << "\n";
    }
    return report.Errors() > 0 ? kErrors : report.Warnings() > 0 ? kWarningsOnly : kClean;
}

} // namespace

LETREIRO_CLI_COMMAND("check", "CLI_USO_CHECK", "CLI_AJUDA_CHECK", RunCheck);

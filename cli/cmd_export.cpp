// letreiro-cli export: the controller file of a project, as "Gravar no
// PenDrive" writes it, for every position the project's rows use.
#include <ostream>

#include "command.h"
#include "dtm_destino.h"
#include "errorreport.h"
#include "exportacaoprojeto.h"
#include "findingtext.h"
#include "geracaoarquivo.h"
#include "mensagem.h"
#include "projectchecker.h"
#include "rowbits.h"
#include "textos.h"
#include "usererror.h"

namespace {

// The output rule of the command line has decided by the time the generator
// asks whether to replace an existing file.
class OverwriteAnswer final : public TMensagem::Hospedeiro {
  public:
    int Dialogo(const std::string&, int, unsigned, int, int, bool) override
    {
        return TMensagem::kResultadoSim;
    }
};

int RunExport(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argsLeft = rawArgs;
    const std::string output = TakeOutputOption(argsLeft);
    CliArgs args(argsLeft);
    const bool force = args.Flag("force");
    const bool checkWarnings = args.Flag("check");
    const auto positional = args.Finish();
    if (positional.size() != 1 || output.empty()) {
        throw UsageError(platform::UserText("CLI_PROJETO_E_ARQUIVO"));
    }
    const std::string& project = positional[0];
    const std::string file = output;
    CheckOutputFile(file, {project}, force);
    TDtm_Destino dados;
    TGeracaoArquivo gerador;
    gerador.Limpar();
    gerador.DefinirArquivo(file);
    gerador.DefinirFormato(2);
    {
        // The file is read once: each row's streams are checked and become
        // bits as they are read, so neither the table nor the export holds
        // the streams themselves.
        CheckScope scope;
        scope.warnings = checkWarnings;
        ProjectChecker checker(dados.Cds_DestinosExtras(), scope);
        RowBits lidos(dados.Cds_DestinosExtras());
        OpenProjectFileToLook(
            dados, project, err, {},
            [&](const store::MemTable::Values& row, const store::ProjectFile::Streams& streams) {
                // The check reads each text once, and its LED bits come of
                // that same reading.
                ContentBits bits;
                const bool made = checker.Take(row, streams, &bits);
                lidos.Take(row, streams, made ? &bits : nullptr);
            });
        if (!dados.TemDados()) {
            throw ErrorReport(platform::Cp1252Text(ErrorReportText(Texto("AVISO_DEST_NINFO"))));
        }
        const auto positions = ExportacaoProjeto::PosicoesDaTabela(dados);
        // The check's errors first, all of them at once: the generator would
        // stop at the first. With --check its warnings too.
        const CheckReport report = checker.Finish(positions, dados.ColunasAusentes());
        if (!report.findings.empty()) {
            for (const Finding& finding : report.findings) {
                err << FindingLine(finding) << "\n";
            }
            throw CommandError(
                platform::UserText("CLI_NADA_GRAVADO", {CheckSummary(report, scope)}));
        }
        ExportacaoProjeto::Preencher(dados, positions, gerador, &lidos);
    }
    // The generator holds what it needs: the table's memory goes before the
    // file is encoded.
    dados.Fechar();

    OverwriteAnswer answer;
    TMensagem::HospedeiroNoEscopo host(answer);
    gerador.Gravar();
    out << ToTerminal(platform::UserText("AVISO_GRV_PENDRIVE_SUCESSO")) << " "
        << MessageToTerminal(file) << "\n";
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("export", "CLI_USO_EXPORT", "CLI_AJUDA_EXPORT", RunExport);

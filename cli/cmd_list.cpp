// letreiro-cli list: a project's numbers as the destination list shows
// them, one line per number with the label of each present position.
#include <ostream>

#include "command.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "panelposition.h"
#include "textos.h"

namespace {

int RunList(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    CliArgs args(rawArgs);
    const bool extras = args.Flag("extras");
    const auto positional = args.Finish();
    if (positional.size() != 1) {
        throw UsageError("needs one project file");
    }
    TDtm_Destino dados;
    OpenProjectFileToLook(dados, positional[0], err);
    dados.DefinirExtra(extras);
    dados.MontarRotulos(true);

    std::vector<int> columns;
    out << ToTerminal(extras ? "N\xBA Extra" : "N\xBA Destino");
    for (PanelPosition position : ExportacaoProjeto::PosicoesDaTabela(dados)) {
        const std::string field = store::LabelColumnOfPanel(store::PanelNumber(position));
        columns.push_back(dados.Cds_Rotulos().RequireField(field));
        out << "\t" << ToTerminal(TituloColunaGrade(field));
    }
    out << "\n";
    const store::MemTable& labels = dados.Cds_Rotulos();
    for (int row = 0; row < labels.RecordCount(); ++row) {
        const store::MemTable::Values& values = labels.RowAt(row);
        const auto* number = std::get_if<std::int32_t>(&values[0]);
        out << (number ? std::to_string(*number) : std::string());
        for (int column : columns) {
            const auto* label = std::get_if<std::string>(&values[static_cast<std::size_t>(column)]);
            out << "\t" << (label ? ToTerminal(*label) : std::string());
        }
        out << "\n";
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND(
    "list", "list PROJECT.ov1 [--extras]",
    "the numbers of a project with the label of each panel, as the destination list shows them",
    RunList);

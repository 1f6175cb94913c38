// letreiro-cli list: a project's numbers as the destination list shows
// them, one line per number with the label of each present position.
#include <map>
#include <ostream>
#include <utility>

#include "command.h"
#include "destinationfields.h"
#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "panelposition.h"
#include "textos.h"
#include "trimmed.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

namespace {

// The label of each panel whose first slot has no label while later ones
// do, by panel and number: the row label rule leaves it empty, yet the sign
// shows those slots, so the list shows them from the first that has text.
std::map<std::pair<int, int>, std::string> LabelsFromLaterSlots(const store::MemTable& table)
{
    // Each field is looked up once before the scan: PAINEL, NRO_DESTINO and ROTULO1 up to ROTULO
    // of the last slot.
    const int panelField = table.RequireField("PAINEL");
    const int numberField = table.RequireField("NRO_DESTINO");
    std::vector<int> slotFields;
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        slotFields.push_back(table.RequireField(store::NumberedField("ROTULO", slot)));
    }
    std::map<std::pair<int, int>, std::string> labels;
    for (int position = 0; position < table.RecordCount(); ++position) {
        const store::MemTable::Values& row = table.RowAt(position);
        // A row whose panel or number is not a 32-bit integer (for example a null) cannot be
        // keyed, so it is skipped.
        const auto* panel = std::get_if<std::int32_t>(&row[static_cast<std::size_t>(panelField)]);
        const auto* number = std::get_if<std::int32_t>(&row[static_cast<std::size_t>(numberField)]);
        if (!panel || !number) {
            continue;
        }
        std::string joined;
        // Slot labels are trimmed. If the first slot is nonempty, no entry is made. Otherwise the
        // nonempty later ones are joined with '|'. For example, "", "CENTRO", "", "VIA X" gives
        // "CENTRO|VIA X".
        for (std::size_t k = 0; k < slotFields.size(); ++k) {
            const auto* text =
                std::get_if<std::string>(&row[static_cast<std::size_t>(slotFields[k])]);
            const std::string slotLabel = text ? store::Trimmed(*text) : std::string();
            if (k == 0 && !slotLabel.empty()) {
                break; // the row label shows it
            }
            if (!slotLabel.empty()) {
                joined += std::string(joined.empty() ? "" : "|") + slotLabel;
            }
        }
        if (!joined.empty()) {
            // The joined text is cut to store::kTextFieldSize. A later row with the same panel and
            // number replaces an earlier one.
            labels[{*panel, *number}] = joined.substr(0, store::kTextFieldSize);
        }
    }
    return labels;
}

// Prints a tab-separated table: a header line, then one line per row of the label table.
int RunList(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    CliArgs args(rawArgs);
    const bool extras = args.Flag("extras");
    const auto positional = args.Finish();
    if (positional.size() != 1) {
        throw UsageError(UserText("CLI_UM_PROJETO"));
    }
    TDtm_Destino dados;
    OpenProjectFileToLook(dados, positional[0], err);
    // The kind is chosen before MontarRotulos builds the label table, so the labels are those of
    // destinations or of extras.
    dados.DefinirExtra(extras);
    dados.MontarRotulos(true);

    const auto laterSlots = LabelsFromLaterSlots(dados.Cds_DestinosExtras());
    std::vector<int> columns;
    std::vector<int> panels;
    out << ToTerminal(Texto("NRO_DESTINO_PRINCIPAL",
                            extras ? VarianteTexto::ListaExtras : VarianteTexto::ListaDestinos));
    // One column per position the table shows. columns holds the field index in Cds_Rotulos and
    // panels holds the panel number, both in the same order, for the row loop.
    for (PanelPosition position : ExportacaoProjeto::PosicoesDaTabela(dados)) {
        const std::string field = store::LabelColumnOfPanel(store::PanelNumber(position));
        columns.push_back(dados.Cds_Rotulos().RequireField(field));
        panels.push_back(store::PanelNumber(position));
        out << "\t" << ToTerminal(TituloColunaGrade(field));
    }
    out << "\n";
    const store::MemTable& labels = dados.Cds_Rotulos();
    for (int row = 0; row < labels.RecordCount(); ++row) {
        const store::MemTable::Values& values = labels.RowAt(row);
        // The first value is the number. A row without an integer there prints an empty first cell
        // and gets no fallback labels.
        const auto* number = std::get_if<std::int32_t>(&values[0]);
        out << (number ? std::to_string(*number) : std::string());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const auto* label =
                std::get_if<std::string>(&values[static_cast<std::size_t>(columns[c])]);
            std::string shown = label ? *label : std::string();
            // Only an empty label is filled from the later-slot map. A row label that already has
            // text is printed as it is.
            if (shown.empty() && number) {
                const auto later = laterSlots.find({panels[c], *number});
                if (later != laterSlots.end()) {
                    shown = later->second;
                }
            }
            out << "\t" << ToTerminal(shown);
        }
        out << "\n";
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("list", "CLI_USO_LIST", "CLI_AJUDA_LIST", RunList);

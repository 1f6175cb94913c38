// letreiro-cli render: what the panels of one number show, each slot's
// content loaded on a matrix of the panel's size and drawn as # and .
#include <ostream>

#include "command.h"
#include "destinationfields.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "panelposition.h"
#include "usererror.h"

namespace {

std::vector<std::string> Draw(const std::string& content, int rows, int columns, bool scrolls)
{
    MatrixHost host;
    TFlexLed matrix(&host);
    matrix.SetNroLinhas(rows);
    matrix.SetNroColunas(columns);
    matrix.Pintar(nullptr);
    matrix.CarregarConteudo(content);
    // A scrolling text runs on past the panel's last column.
    const int shown = scrolls ? std::max(columns, matrix.MaiorColunaCriada() - 1) : columns;
    std::vector<std::string> drawn;
    for (int row = 1; row <= rows; ++row) {
        std::string line;
        for (int column = 1; column <= shown; ++column) {
            const TLed* led = matrix.Led(row, column, false);
            line += led && led->Acesa() ? '#' : '.';
        }
        drawn.push_back(line);
    }
    return drawn;
}

int RunRender(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream&)
{
    CliArgs args(rawArgs);
    std::string text;
    if (!args.Value("number", text)) {
        throw UsageError("--number is required");
    }
    const int number = ParseInteger(text, "--number", 1, 1000000);
    const bool extras = args.Flag("extras");
    std::vector<PanelPosition> positions(store::AllPanelPositions().begin(),
                                         store::AllPanelPositions().end());
    if (args.Value("position", text)) {
        const auto position = store::PanelPositionFromCode(text);
        if (!position) {
            throw UsageError("--position takes F, L, T, A, LA1 to LA4 or I1 to I3, not \"" + text
                             + "\"");
        }
        positions = {*position};
    }
    const int onlySlot = args.Integer("slot", 0, 1, store::kSlotCount);
    const auto positional = args.Finish();
    if (positional.size() != 1) {
        throw UsageError("needs one project file");
    }
    TDtm_Destino dados;
    store::MemTable& table = dados.Cds_DestinosExtras();
    const int panelField = table.RequireField("PAINEL");
    const int numberField = table.RequireField("NRO_DESTINO");
    const int extraField = table.RequireField("EXTRA");
    // Only the rows of this number are drawn: no other content is read.
    OpenProjectFileToLook(dados, positional[0], [&](const store::MemTable& row) {
        const auto* rowNumber = std::get_if<std::int32_t>(&row.Get(numberField));
        const auto* rowExtra = std::get_if<bool>(&row.Get(extraField));
        return rowNumber && *rowNumber == number && (rowExtra && *rowExtra) == extras;
    });
    dados.DefinirExtra(extras);
    bool found = false;
    for (PanelPosition position : positions) {
        if (!table.Locate({{panelField, std::int32_t{store::PanelNumber(position)}},
                           {numberField, std::int32_t{number}}})) {
            continue;
        }
        found = true;
        const int rows = dados.Campo("NRO_LINHAS").AsInteger();
        const int columns = dados.Campo("NRO_COLUNAS").AsInteger();
        for (int slot = 1; slot <= store::kSlotCount; ++slot) {
            const store::FieldRef content = dados.CampoBlob("CONFIG_PAINEL", slot);
            if ((onlySlot != 0 && slot != onlySlot) || content.IsNull()) {
                continue;
            }
            out << store::PanelCode(position) << " slot " << slot << ", " << rows << " x "
                << columns << ", label \""
                << ToTerminal(dados.CampoNumerado("ROTULO", slot).AsString()) << "\"\n";
            for (const std::string& line :
                 Draw(content.AsString(), rows, columns, dados.Campo("ROLAGEM").AsBoolean())) {
                out << line << "\n";
            }
        }
    }
    if (!found) {
        throw platform::UserError(std::string(extras ? "extra " : "destination ")
                                  + std::to_string(number) + " has no panel in " + positional[0]);
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND(
    "render",
    "render PROJECT.ov1 --number N [--extras] [--position F|L|T|A|LA1..LA4|I1..I3] [--slot S]",
    "draws what each panel of a destination or extra shows, as rows of # and .", RunRender);

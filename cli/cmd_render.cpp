// letreiro-cli render: what the panels of one number show, each slot's
// content loaded on a matrix of the panel's size and drawn as # and .
#include <algorithm>
#include <ostream>

#include "codificacao.h"
#include "command.h"
#include "destinationfields.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "panelposition.h"
#include "sentido.h"

namespace {

// The content loaded on a matrix of the panel's size, drawn over `shown`
// columns.
std::vector<std::string> Draw(const std::string& content, int rows, int columns, long long shown)
{
    MatrixHost host;
    TFlexLed matrix(&host);
    matrix.SetNroLinhas(rows);
    matrix.SetNroColunas(columns);
    matrix.Pintar(nullptr);
    matrix.CarregarConteudo(content);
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

int RunRender(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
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
    OpenProjectFile(dados, positional[0], err);
    dados.DefinirExtra(extras);
    store::MemTable& table = dados.Cds_DestinosExtras();
    const int panelField = table.RequireField("PAINEL");
    const int numberField = table.RequireField("NRO_DESTINO");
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
            // As many columns as the controller file holds of one slot: a
            // scrolling text runs on past the panel's last column.
            const bool moves =
                !extras
                && RolagemDoCodigoArquivo(dados.CampoNumerado("SENTIDO_ROTATIVO", 1).AsInteger())
                       != tsNenhum;
            const long long shown = std::max<long long>(
                columns, codificacao::ColunasDoBloco(
                             moves, dados.Campo("TAMANHO_MENSAGEM").AsInteger(), columns, 1));
            for (const std::string& line : Draw(content.AsString(), rows, columns, shown)) {
                out << line << "\n";
            }
        }
    }
    if (!found) {
        throw CommandError(std::string(extras ? "extra " : "destination ") + std::to_string(number)
                           + " has no panel in " + positional[0]);
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND(
    "render",
    "render PROJECT.ov1 --number N [--extras] [--position F|L|T|A|LA1..LA4|I1..I3] [--slot S]",
    "draws what each panel of a destination or extra shows, as rows of # and .", RunRender);

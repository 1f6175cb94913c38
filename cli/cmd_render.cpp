// letreiro-cli render: what the panels of one number show, each slot's
// content loaded on a matrix of the panel's size and drawn as # and ., or
// the whole bus as the designer shows it, in a PNG file.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#include "checktexts.h"
#include "codificacao.h"
#include "command.h"
#include "destinationfields.h"
#include "dtm_destino.h"
#include "flexled.h"
#include "gravacaopainel.h"
#include "panelposition.h"
#include "projectfile.h"
#include "sentido.h"
#include "signpicture.h"
#include "signpictures.h"
#include "usererror.h"

using platform::Cp1252Text;
using platform::UserText;
using platform::Utf8Text;

namespace {

// The content loaded on a matrix of the panel's size, drawn over `shown`
// columns.
std::vector<std::string> Draw(const std::string& content, int rows, int columns, long long shown)
{
    // The matrix is sized before the content is loaded. Rows are read from 1 to rows and columns
    // from 1 to shown, which may pass the panel's width. A column with no LED prints as '.'.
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

// Gives nothing when --position is absent. An unknown code is a usage error that quotes the text
// as typed.
std::optional<PanelPosition> PositionOption(CliArgs& args)
{
    std::string text;
    if (!args.Value("position", text)) {
        return std::nullopt;
    }
    const auto position = store::PanelPositionFromCode(text);
    if (!position) {
        throw UsageError(UserText("CLI_POSICAO_INVALIDA", {platform::QuotedUtf8(text)}));
    }
    return position;
}

// Opens the one project file left among the arguments, showing the kind
// asked for; gives its name. With `wanted`, only the rows it accepts get
// their content streams.
std::string OpenTheProject(CliArgs& args, TDtm_Destino& dados, bool extras, std::ostream& err,
                           const store::ProjectFile::ContentWanted& wanted = {})
{
    // Finish gives the positional arguments left, so both callers read all their options before
    // calling this.
    const auto positional = args.Finish();
    if (positional.size() != 1) {
        throw UsageError(UserText("CLI_UM_PROJETO"));
    }
    if (wanted) {
        OpenProjectFileToLook(dados, positional[0], err, wanted);
    } else {
        OpenProjectFile(dados, positional[0], err);
    }
    // The kind is set after the file is open, so the rows and labels read afterwards are of that
    // kind.
    dados.DefinirExtra(extras);
    return positional[0];
}

// Gives only the file name, which is what the interruption message names.
std::string NameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// One PNG of the number, or, for several numbers, one per number in the
// folder `output` (0001.png, ...).
int RenderPictures(CliArgs& args, const std::string& output, std::ostream& out, std::ostream& err)
{
    const NumbersAsked asked = ReadNumbersAsked(args);
    const bool extras = args.Flag("extras");
    const int slot = args.Integer("slot", 1, 1, store::kSlotCount);
    const int ledSize = LedSizeOption(args);
    const auto position = PositionOption(args);
    // The panel number is 0 when no --position is given. That 0 is passed on to OpenSignPicture
    // unchanged.
    const int only = position ? store::PanelNumber(*position) : 0;
    const bool force = args.Flag("force");
    TDtm_Destino dados;
    // RowsDrawn limits the content streams that are read to the rows these pictures need.
    const std::string project =
        OpenTheProject(args, dados, extras, err, RowsDrawn(dados, asked, extras));
    StartOffscreenPainting();
    // For one number, output is the PNG file itself. For several numbers, it is a folder.
    if (!asked.Several()) {
        const std::string file = output;
        CheckOutputFile(file, {project}, force);
        const QImage picture = OpenSignPicture(dados, asked.first, ledSize, true, only)->Draw(slot);
        WritePng(picture, file);
        out << ToTerminal(
            UserText("CLI_PNG_RESUMO", {Utf8Text(file), picture.width(), picture.height()}))
            << "\n";
        return 0;
    }
    MakeOutputFolder(output);
    // Every picture is checked before the first is written: a refusal
    // leaves the folder as it was.
    std::vector<std::pair<int, std::string>> pictures;
    int without = 0;
    // A number with no panels is counted in without and gets no file. The summary reports how many
    // such numbers there were.
    for (int number : ListNumbers(asked, dados)) {
        if (store::LerPaineis(dados, number).empty()) {
            ++without;
            continue;
        }
        char name[32];
        // The number is zero-padded to four digits, so 12 becomes 0012.png. Numbers above 9999
        // simply take more digits.
        std::snprintf(name, sizeof name, "%04d.png", number);
        pictures.emplace_back(number, (std::filesystem::path(output) / name).string());
        CheckOutputFile(pictures.back().second, {project}, force);
    }
    int written = 0;
    for (const auto& [number, file] : pictures) {
        // Any user error while writing stops the run. The message names the first and last files
        // already written: with written = 3, those are pictures[0] and pictures[2].
        try {
            WritePng(OpenSignPicture(dados, number, ledSize, true, only)->Draw(slot), file);
        } catch (const platform::UserError& e) {
            // A disk that fills mid-range: the user learns which pictures are whole.
            throw CommandError(UserText(
                "CLI_FIGURAS_INTERROMPIDAS",
                {e.AsArgument(),
                 written == 0
                     ? UserText("CLI_NENHUMA_FIGURA_GRAVADA")
                     : UserText(
                         "CLI_FIGURAS_GRAVADAS_ANTES",
                         {UserText(written == 1 ? "CLI_FIGURAS_1" : "CLI_FIGURAS_N", {written}),
                          Utf8Text(NameOf(pictures.front().second)),
                          Utf8Text(
                              NameOf(pictures[static_cast<std::size_t>(written - 1)].second))})}));
        }
        ++written;
    }
    // The summary uses the one-picture or many-picture text, and adds a count of the numbers
    // without panels when there were any.
    const UserText count(written == 1 ? "CLI_FIGURAS_1" : "CLI_FIGURAS_N", {written});
    out << ToTerminal(without == 0 ? UserText("CLI_FIGURAS_RESUMO", {count, Utf8Text(output)})
                                   : UserText("CLI_FIGURAS_RESUMO_SEM_PAINEL",
                                              {count, Utf8Text(output),
                                               UserText(without == 1 ? "CLI_NUMEROS_SEM_PAINEL_1"
                                                                     : "CLI_NUMEROS_SEM_PAINEL_N",
                                                        {without})}))
        << "\n";
    return 0;
}

// --png hands everything to RenderPictures. Otherwise --number is required, from 1 to 1000000, and
// the slots are printed as text.
int RunRender(const std::vector<std::string>& rawArgs, std::ostream& out, std::ostream& err)
{
    CliArgs args(rawArgs);
    std::string text;
    if (args.Value("png", text)) {
        return RenderPictures(args, text, out, err);
    }
    if (!args.Value("number", text)) {
        throw UsageError(UserText("CLI_OPCAO_OBRIGATORIA", {Utf8Text("--number")}));
    }
    const int number = ParseInteger(text, "--number", 1, 1000000);
    const bool extras = args.Flag("extras");
    std::vector<PanelPosition> positions(store::AllPanelPositions().begin(),
                                         store::AllPanelPositions().end());
    if (const auto position = PositionOption(args)) {
        positions = {*position};
    }
    // The slot is 0 when --slot is absent, which prints every slot. A given value must be from 1
    // to kSlotCount.
    const int onlySlot = args.Integer("slot", 0, 1, store::kSlotCount);
    TDtm_Destino dados;
    store::MemTable& table = dados.Cds_DestinosExtras();
    const int panelField = table.RequireField("PAINEL");
    const int numberField = table.RequireField("NRO_DESTINO");
    const int extraField = table.RequireField("EXTRA");
    // Only the rows of this number are drawn: no other content is read.
    const std::string project =
        OpenTheProject(args, dados, extras, err, [&](const store::MemTable& row) {
            // The filter loads content only for rows of this number whose EXTRA matches the kind
            // asked. A non-boolean EXTRA counts as false, that is, a destination.
            const auto* rowNumber = std::get_if<std::int32_t>(&row.Get(numberField));
            const auto* rowExtra = std::get_if<bool>(&row.Get(extraField));
            return rowNumber && *rowNumber == number && (rowExtra && *rowExtra) == extras;
        });
    bool found = false;
    for (PanelPosition position : positions) {
        // The Campo reads below take their values from the row this Locate finds, so a position
        // without a row for the number is skipped.
        if (!table.Locate({{panelField, std::int32_t{store::PanelNumber(position)}},
                           {numberField, std::int32_t{number}}})) {
            continue;
        }
        found = true;
        const int rows = dados.Campo("NRO_LINHAS").AsInteger();
        const int columns = dados.Campo("NRO_COLUNAS").AsInteger();
        for (int slot = 1; slot <= store::kSlotCount; ++slot) {
            const store::FieldRef content = dados.CampoBlob("CONFIG_PAINEL", slot);
            // Skipped slots are those other than the one asked for, and those with null content.
            if ((onlySlot != 0 && slot != onlySlot) || content.IsNull()) {
                continue;
            }
            out << ToTerminal(
                UserText("CLI_RENDER_ROTATIVO",
                         {Utf8Text(std::string(store::PanelCode(position))), slot, rows, columns,
                          Utf8Text(ToTerminal(dados.CampoNumerado("ROTULO", slot).AsString()))}))
                << "\n";
            // As many columns as the controller file holds of one slot: a
            // scrolling text runs on past the panel's last column.
            const bool moves =
                !extras
                && RolagemDoCodigoArquivo(dados.CampoNumerado("SENTIDO_ROTATIVO", 1).AsInteger())
                       != tsNenhum;
            // At least the panel's width is drawn. For example, with 112 columns, a block of 300
            // draws 300, while one of 80 still draws 112.
            const long long shown = std::max<long long>(
                columns, codificacao::ColunasDoBloco(
                             moves, dados.Campo("TAMANHO_MENSAGEM").AsInteger(), columns, 1));
            for (const std::string& line : Draw(content.AsString(), rows, columns, shown)) {
                out << line << "\n";
            }
        }
    }
    // If no position has a row for this number, that is an error naming the number and the
    // project.
    if (!found) {
        throw CommandError(UserText("CLI_NUMERO_SEM_PAINEL",
                                    {CheckTexts::Number(extras, number), Utf8Text(project)}));
    }
    return 0;
}

} // namespace

// Registers the command under the name "render", with its usage and help text keys.
LETREIRO_CLI_COMMAND("render", "CLI_USO_RENDER", "CLI_AJUDA_RENDER", RunRender);

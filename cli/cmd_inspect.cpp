// letreiro-cli inspect: reads a controller file back and checks that it
// holds together, so a pen drive can be checked before it goes to the bus.
#include <new>
#include <ostream>

#include "command.h"
#include "controllerfilereader.h"
#include "geracaoarquivo.h"
#include "json.h"
#include "readfile.h"
#include "savefile.h"

using platform::TextArgument;
using platform::UserText;
using platform::Utf8Text;

namespace {

// Builds one string per matrix row, with one character per column: '#' where ColumnLit says that
// column's bits light row r, and '.' elsewhere. Row r (counted from 1) goes to index r - 1. For
// example, 3 columns and 2 rows give two strings of 3 characters each. With zero rows the result
// is empty.
std::vector<std::string> DrawRows(const std::vector<std::uint16_t>& columns, int rows)
{
    // Every cell starts unlit, and only the lit cells are overwritten below. A column that lights
    // nothing therefore shows as a column of dots.
    std::vector<std::string> drawn(static_cast<std::size_t>(rows),
                                   std::string(columns.size(), '.'));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (int r = 1; r <= rows; ++r) {
            if (ColumnLit(columns[c], rows, r)) {
                drawn[static_cast<std::size_t>(r - 1)][c] = '#';
            }
        }
    }
    return drawn;
}

// Turns a block's direction code into the text that names it. Only codes 0 to 4 and 6 have a name.
// Any other code, 5 included, gets the unknown-direction text, so an odd byte in a file still
// prints.
UserText DirectionName(int code)
{
    switch (code) {
    case 0:
        return UserText("CLI_SENTIDO_PARADO");
    case 1:
        return UserText("CLI_SENTIDO_ESQUERDA");
    case 2:
        return UserText("CLI_SENTIDO_BAIXO");
    case 3:
        return UserText("CLI_SENTIDO_CIMA");
    case 4:
        return UserText("CLI_SENTIDO_DIREITA");
    case 6:
        return UserText("CLI_SENTIDO_HORARIO");
    default:
        return UserText("CLI_SENTIDO_DESCONHECIDO");
    }
}

// "1 byte", "275 bytes": the key ending in _1 for one, in _N for the rest.
UserText Counted(const std::string& key, long long count)
{
    // The count is also passed to the text as its argument. Zero and negative counts take the _N
    // key, so 0 gives the "bytes" form.
    return UserText(key + (count == 1 ? "_1" : "_N"), {count});
}

// Renders the table offsets as one text argument. For example, {75, 300} becomes "75 300", with a
// single space between items and none at the ends. An empty list shows the "none" text instead of
// a blank.
TextArgument OffsetList(const std::vector<std::uint32_t>& offsets)
{
    if (offsets.empty()) {
        return UserText("CLI_NENHUM");
    }
    std::string text;
    for (auto offset : offsets) {
        text += (text.empty() ? "" : " ") + std::to_string(offset);
    }
    return Utf8Text(text);
}

// Writes the human-readable report in this order: file and size, header fields, panel sizes, table
// positions, then each block and each font table with its drawn picture.
void PrintText(const std::string& path, const ControllerFile& file, std::ostream& out)
{
    auto line = [&](const char* indent, const UserText& text) {
        out << indent << ToTerminal(text) << "\n";
    };
    line("",
         UserText("CLI_INSPECT_ARQUIVO", {Utf8Text(path), Counted("CLI_BYTES", file.fileSize)}));
    // A file under 75 bytes gets only the name-and-size line. None of the header fields below are
    // printed for it.
    if (file.fileSize < 75) {
        return;
    }
    line("", UserText("CLI_INSPECT_FORMATO", {file.format}));
    line("", UserText("CLI_INSPECT_TAMANHO_TOTAL", {file.totalLength}));
    line("",
         UserText("CLI_INSPECT_CONTAGENS", {Counted("VERIFICACAO_DESTINOS", file.destinationCount),
                                            Counted("VERIFICACAO_EXTRAS", file.extraCount),
                                            Counted("CLI_TABELAS_FONTE", file.fontCount)}));
    out << ToTerminal(UserText("CLI_INSPECT_PAINEIS"));
    // Panels are numbered from 1 and printed eight to a line. Each group of eight starts a new
    // indented line, and the others follow after a comma. For example, 10 panels give "1: .. 8:
    // .." on one line and "9: .., 10: .." on the next.
    for (std::size_t a = 0; a < file.panels.size(); ++a) {
        out << (a % 8 == 0 ? "\n  " : ", ") << a + 1 << ": " << file.panels[a].columns << "x"
            << file.panels[a].rows;
    }
    out << "\n";
    line("", UserText("CLI_INSPECT_TABELAS",
                      {file.destinationTable, file.extrasTable, file.fontTable}));
    line("", UserText("CLI_INSPECT_POSICOES_DESTINOS", {OffsetList(file.destinationOffsets)}));
    line("", UserText("CLI_INSPECT_POSICOES_EXTRAS", {OffsetList(file.extraOffsets)}));
    line("", UserText("CLI_INSPECT_POSICOES_FONTES", {OffsetList(file.fontOffsets)}));
    for (const auto& block : file.blocks) {
        const bool destination = block.kind == ControllerBlock::Kind::Destination;
        out << "\n";
        line("", UserText(destination ? "CLI_INSPECT_BLOCO_DESTINO" : "CLI_INSPECT_BLOCO_EXTRA",
                          {block.number, block.address, block.offset,
                           Counted("CLI_BYTES", block.length)}));
        if (block.hasLabel) {
            line("  ", UserText("CLI_INSPECT_ROTULO", {Utf8Text(ToTerminal(block.label))}));
        }
        // The size argument is the block's size when it has one. Otherwise it is the "none" text,
        // so the message always gets its argument.
        const TextArgument size =
            block.hasSize ? TextArgument(block.size) : TextArgument(UserText("CLI_NENHUM"));
        line("  ", UserText("CLI_INSPECT_DADOS", {size, block.exposure, block.direction,
                                                  DirectionName(block.direction)}));
        if (block.hasPositions) {
            // The positions are passed in the order 0, 2, 1, 3, which is the same reordering the
            // window line below uses.
            line("  ", UserText("CLI_INSPECT_AREA", {block.positions[0], block.positions[2],
                                                     block.positions[1], block.positions[3]}));
        }
        if (block.hasWindow) {
            // Going by the JSON keys, window[0] is the first column, [2] the end column, [1] the
            // bottom and [3] the top. They are passed in that order after the font index.
            line("  ",
                 UserText("CLI_INSPECT_HORARIO", {block.fontIndex, block.window[0], block.window[2],
                                                  block.window[1], block.window[3]}));
        }
        line("  ",
             UserText("CLI_INSPECT_COLUNAS_DE_LINHAS",
                      {Counted("VERIFICACAO_COLUNAS", static_cast<long long>(block.columns.size())),
                       Counted("VERIFICACAO_LINHAS", block.rows)}));
        // The block's columns are drawn over block.rows rows, each indented by two spaces.
        for (const auto& row : DrawRows(block.columns, block.rows)) {
            out << "  " << row << "\n";
        }
    }
    for (const auto& font : file.fonts) {
        out << "\n";
        line("", UserText("CLI_INSPECT_TABELA_FONTE",
                          {font.index, font.offset, Counted("VERIFICACAO_COLUNAS", font.width),
                           Counted("VERIFICACAO_LINHAS", font.height), font.size,
                           Counted("VERIFICACAO_COLUNAS", font.colonColumns)}));
        // A font table is drawn with its height as the row count.
        for (const auto& row : DrawRows(font.columns, font.height)) {
            out << "  " << row << "\n";
        }
    }
}

// Writes the "columns" and "drawn" members without braces and without a leading comma. The caller
// supplies both. "drawn" is the same picture the text report prints.
void JsonColumns(std::ostream& out, const std::vector<std::uint16_t>& columns, int rows)
{
    out << "\"columns\":";
    JsonList(out, columns, [&](std::uint16_t c) { out << c; });
    out << ",\"drawn\":";
    JsonList(out, DrawRows(columns, rows), [&](const std::string& row) { out << JsonString(row); });
}

// Emits the whole report as one JSON object on a single line. Every optional part (label, size,
// positions, window) is null when its has-flag is false, and is never left out.
void PrintJson(const ControllerFile& file, std::ostream& out)
{
    auto number = [&](std::uint32_t n) { out << n; };
    out << "{\"file_size\":" << file.fileSize << ",\"format\":" << file.format
        << ",\"total_length\":" << file.totalLength
        << ",\"header_counts\":{\"destinations\":" << file.destinationCount
        << ",\"extras\":" << file.extraCount << ",\"font_tables\":" << file.fontCount
        << "},\"panels\":";
    // The counter is incremented before it is written, so the first panel has address 1, as in the
    // text report.
    std::size_t address = 0;
    JsonList(out, file.panels, [&](const ControllerFile::PanelSize& panel) {
        out << "{\"address\":" << ++address << ",\"columns\":" << panel.columns
            << ",\"rows\":" << panel.rows << "}";
    });
    out << ",\"tables\":{\"destinations\":" << file.destinationTable
        << ",\"extras\":" << file.extrasTable << ",\"fonts\":" << file.fontTable
        << "},\"destination_offsets\":";
    JsonList(out, file.destinationOffsets, number);
    out << ",\"extra_offsets\":";
    JsonList(out, file.extraOffsets, number);
    out << ",\"font_offsets\":";
    JsonList(out, file.fontOffsets, number);
    out << ",\"blocks\":";
    JsonList(out, file.blocks, [&](const ControllerBlock& b) {
        out << "{\"kind\":\""
            << (b.kind == ControllerBlock::Kind::Destination ? "destination" : "extra")
            << "\",\"number\":" << b.number << ",\"address\":" << b.address
            << ",\"offset\":" << b.offset << ",\"length\":" << b.length << ",\"label\":";
        // The label goes through ToTerminal before quoting, as in the text report.
        out << (b.hasLabel ? JsonString(ToTerminal(b.label)) : "null") << ",\"size\":";
        if (b.hasSize) {
            out << b.size;
        } else {
            out << "null";
        }
        out << ",\"exposure\":" << b.exposure << ",\"direction\":" << b.direction
            << ",\"positions\":";
        if (b.hasPositions) {
            JsonList(out, b.positions, [&](int v) { out << v; });
        } else {
            out << "null";
        }
        out << ",\"window\":";
        if (b.hasWindow) {
            out << "{\"font\":" << b.fontIndex << ",\"first_column\":" << b.window[0]
                << ",\"bottom\":" << b.window[1] << ",\"end_column\":" << b.window[2]
                << ",\"top\":" << b.window[3] << "}";
        } else {
            out << "null";
        }
        // The comma after rows is written here because JsonColumns starts straight with its key.
        out << ",\"rows\":" << b.rows << ",";
        JsonColumns(out, b.columns, b.rows);
        out << "}";
    });
    out << ",\"fonts\":";
    JsonList(out, file.fonts, [&](const ControllerFontTable& f) {
        out << "{\"index\":" << f.index << ",\"offset\":" << f.offset << ",\"width\":" << f.width
            << ",\"height\":" << f.height << ",\"size\":" << f.size
            << ",\"colon_columns\":" << f.colonColumns << ",";
        JsonColumns(out, f.columns, f.height);
        out << "}";
    });
    out << ",\"problems\":";
    // Problems appear here as strings, and RunInspect also repeats them on err as warnings.
    JsonList(out, file.problems,
             [&](const ControllerFile::Problem& p) { out << JsonString(ToTerminal(p.Text())); });
    out << ",\"ok\":" << (file.Ok() ? "true" : "false") << "}\n";
}

// Takes exactly one positional argument, the controller file, plus an optional --json flag.
int RunInspect(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err)
{
    CliArgs args(argv);
    const bool json = args.Flag("json");
    const auto positional = args.Finish();
    if (positional.size() != 1) {
        throw UsageError(platform::UserText("CLI_UM_ARQUIVO_CONTROLADOR"));
    }
    const std::string& path = positional[0];
    ControllerFile file;
    try {
        std::string bytes;
        // The read is capped at TGeracaoArquivo::kMaiorArquivo bytes. A failed read is reported
        // with the file-not-found text, naming the path.
        if (!platform::ReadRegularFile(path, TGeracaoArquivo::kMaiorArquivo, bytes)) {
            throw CommandError(
                platform::UserText("CLI_LER_ARQUIVO_INEXISTENTE", {platform::Utf8Text(path)}));
        }
        file = ReadControllerFile(bytes);
    } catch (const std::bad_alloc&) {
        throw CommandError(
            platform::UserText("CLI_SEM_MEMORIA_PARA_LER", {platform::Utf8Text(path)}));
    }
    if (json) {
        PrintJson(file, out);
    } else {
        PrintText(positional[0], file, out);
    }
    // Problems go to err in both modes, after the report, so the JSON on out stays a single
    // object.
    for (const auto& problem : file.problems) {
        Warning(err) << ToTerminal(problem.Text()) << "\n";
    }
    // The exit status is 1 whenever the file is not Ok. The closing "ok" line is printed only in
    // text mode and only for a file that is Ok.
    if (!file.Ok()) {
        return 1;
    }
    if (!json) {
        out << "ok\n";
    }
    return 0;
}

} // namespace

LETREIRO_CLI_COMMAND("inspect", "CLI_USO_INSPECT", "CLI_AJUDA_INSPECT", RunInspect);

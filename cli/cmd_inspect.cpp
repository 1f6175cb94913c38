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

namespace {

std::vector<std::string> DrawRows(const std::vector<std::uint16_t>& columns, int rows)
{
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

std::string DirectionName(int code)
{
    switch (code) {
    case 0:
        return "still";
    case 1:
        return "scrolls left";
    case 2:
        return "down";
    case 3:
        return "up";
    case 4:
        return "right";
    case 6:
        return "departure time";
    default:
        return "unknown";
    }
}

std::string OffsetList(const std::vector<std::uint32_t>& offsets)
{
    if (offsets.empty()) {
        return " (none)";
    }
    std::string text;
    for (auto offset : offsets) {
        text += " " + std::to_string(offset);
    }
    return text;
}

void PrintText(const std::string& path, const ControllerFile& file, std::ostream& out)
{
    out << "file " << path << ", " << Counted(file.fileSize, "byte", "bytes") << "\n";
    if (file.fileSize < 75) {
        return;
    }
    out << "format " << file.format << "\n"
        << "total length " << file.totalLength << "\n"
        << "header counts: " << Counted(file.destinationCount, "destination", "destinations")
        << ", " << Counted(file.extraCount, "extra", "extras") << ", "
        << Counted(file.fontCount, "font table", "font tables") << "\n"
        << "panel sizes (address: columns x rows):";
    for (std::size_t a = 0; a < file.panels.size(); ++a) {
        out << (a % 8 == 0 ? "\n  " : ", ") << a + 1 << ": " << file.panels[a].columns << "x"
            << file.panels[a].rows;
    }
    out << "\noffset tables: destinations at " << file.destinationTable << ", extras at "
        << file.extrasTable << ", fonts at " << file.fontTable << "\n"
        << "destination offsets:" << OffsetList(file.destinationOffsets) << "\n"
        << "extras offsets:" << OffsetList(file.extraOffsets) << "\n"
        << "font offsets:" << OffsetList(file.fontOffsets) << "\n";
    for (const auto& block : file.blocks) {
        const bool destination = block.kind == ControllerBlock::Kind::Destination;
        out << "\n"
            << (destination ? "destination " : "extra ") << block.number << ", address "
            << block.address << ", offset " << block.offset << ", "
            << Counted(block.length, "byte", "bytes") << "\n";
        if (block.hasLabel) {
            out << "  label \"" << ToTerminal(block.label) << "\"\n";
        }
        out << "  data size ";
        if (block.hasSize) {
            out << block.size;
        } else {
            out << "(none)";
        }
        out << ", exposure time " << block.exposure << ", direction " << block.direction << " ("
            << DirectionName(block.direction) << ")\n";
        if (block.hasPositions) {
            out << "  area: columns " << block.positions[0] << " to " << block.positions[2]
                << ", rows " << block.positions[1] << " to " << block.positions[3] << " (from 0)\n";
        }
        if (block.hasWindow) {
            out << "  departure time: font table " << block.fontIndex << ", columns "
                << block.window[0] << " to before " << block.window[2] << ", rows "
                << block.window[1] << " to before " << block.window[3]
                << " (from 0 at the bottom)\n";
        }
        out << "  " << Counted(static_cast<long long>(block.columns.size()), "column", "columns")
            << " of " << Counted(block.rows, "row", "rows") << ":\n";
        for (const auto& row : DrawRows(block.columns, block.rows)) {
            out << "  " << row << "\n";
        }
    }
    for (const auto& font : file.fonts) {
        out << "\nfont table " << font.index << ", offset " << font.offset << ": digits "
            << Counted(font.width, "column", "columns") << " wide, "
            << Counted(font.height, "row", "rows") << ", data size " << font.size << ", colon "
            << Counted(font.colonColumns, "column", "columns") << "\n";
        for (const auto& row : DrawRows(font.columns, font.height)) {
            out << "  " << row << "\n";
        }
    }
}

void JsonColumns(std::ostream& out, const std::vector<std::uint16_t>& columns, int rows)
{
    out << "\"columns\":";
    JsonList(out, columns, [&](std::uint16_t c) { out << c; });
    out << ",\"drawn\":";
    JsonList(out, DrawRows(columns, rows), [&](const std::string& row) { out << JsonString(row); });
}

void PrintJson(const ControllerFile& file, std::ostream& out)
{
    auto number = [&](std::uint32_t n) { out << n; };
    out << "{\"file_size\":" << file.fileSize << ",\"format\":" << file.format
        << ",\"total_length\":" << file.totalLength
        << ",\"header_counts\":{\"destinations\":" << file.destinationCount
        << ",\"extras\":" << file.extraCount << ",\"font_tables\":" << file.fontCount
        << "},\"panels\":";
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
    JsonList(out, file.problems,
             [&](const ControllerFile::Problem& p) { out << JsonString(ToTerminal(p.Text())); });
    out << ",\"ok\":" << (file.Ok() ? "true" : "false") << "}\n";
}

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
        if (!platform::ReadRegularFile(path, TGeracaoArquivo::kMaiorArquivo, bytes)) {
            throw CommandError(
                platform::UserText("CLI_ARQUIVO_INEXISTENTE", {platform::Utf8Text(path)}));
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
    for (const auto& problem : file.problems) {
        Warning(err) << ToTerminal(problem.Text()) << "\n";
    }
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

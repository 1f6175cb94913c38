/*
 * Reads a controller file into a ControllerFile, recording each problem with its byte offset and
 * going on wherever the rest can still be read. The fixed header gives counts, each address's
 * panel size and pointers into the offset tables; those tables give where each destination, extra
 * and font table starts. Each destination or extra is a run of blocks with rising addresses that
 * fills the bytes up to the next entry. Run finds that run by a backtracking search, since blocks
 * without a size field show no length.
 */
#include "controllerfilereader.h"

#include <set>
#include <utility>

#include "funcaohexa.h"

using platform::UserText;

namespace {

// The header's fixed length; the offset tables start right after it.
constexpr std::size_t kHeader = 75;
constexpr int kAddresses = 16;
// Blocks without a size field can only be told apart by trying where the
// next one starts; this bounds the tries over the whole file on hostile input.
constexpr long kStepBudget = 4000000;
// Direction codes: still and scrolling blocks carry a size field; down, up,
// right and the departure time do not. Extras are still or show the time.
constexpr unsigned kDepartureTime = 6;

bool IsSizelessDirection(unsigned direction)
{
    return direction == 2 || direction == 3 || direction == 4 || direction == kDepartureTime;
}

// Holds the bytes and the file being filled. mBudget is mutable so that a Run, which keeps the
// reader as a const reference, can still spend steps from the one budget every entry shares.
class Reader {
  public:
    Reader(std::string_view bytes, ControllerFile& file) : mBytes(bytes), mFile(file) {}

    void Read();

  private:
    struct Run;

    unsigned Byte(std::size_t pos) const { return static_cast<unsigned char>(mBytes[pos]); }
    std::uint32_t Int(std::size_t pos, int width) const
    {
        return TFuncaoHexa::LerInteiro(mBytes, pos, width);
    }
    void Problem(std::size_t offset, UserText text)
    {
        mFile.problems.push_back({offset, std::move(text)});
    }

    bool ReadHeader();
    bool ReadOffsetTables();
    void ReadBlocks();
    void ReadFontTable(std::size_t index, std::size_t start, std::size_t end);
    std::vector<std::uint16_t> Columns(std::size_t pos, std::size_t count,
                                       int bytesPerColumn) const;

    std::string_view mBytes;
    ControllerFile& mFile;
    mutable long mBudget = kStepBudget;
};

// "destination 3: what is wrong".
UserText OfNumber(ControllerBlock::Kind kind, int number, const UserText& what)
{
    const bool extra = kind == ControllerBlock::Kind::Extra;
    return UserText(
        "INSPECAO_DO_NUMERO",
        {UserText(extra ? "VERIFICACAO_EXTRA_N" : "VERIFICACAO_DESTINO_N", {number}), what});
}

// The blocks of one number, addresses ascending, filling [start, end) exactly.
struct Reader::Run {
    // `end` bounds the run. `failed` keeps each pair of offset and lowest address already shown
    // not to parse, so no branch retries it. `deepest` and `reason` keep the failure found
    // furthest into the bytes, and that failure is reported when the whole run fails.
    const Reader& reader;
    ControllerBlock::Kind kind;
    int number;
    std::size_t end;
    std::set<std::pair<std::size_t, int>> failed;
    std::size_t deepest = 0;
    UserText reason{"INSPECAO_NENHUM_BLOCO"};

    void Fail(std::size_t pos, UserText why)
    {
        if (pos >= deepest) {
            deepest = pos;
            reason = std::move(why);
        }
    }

    // Succeeds only on landing exactly on `end`, leaving in `out` the blocks from `pos` on. Each
    // call spends one step, and an address above 16 or a remembered failure ends the branch.
    bool Parse(std::size_t pos, int minAddress, std::vector<ControllerBlock>& out)
    {
        if (pos == end) {
            return true;
        }
        if (minAddress > kAddresses || failed.count({pos, minAddress}) || --reader.mBudget < 0) {
            return false;
        }
        const auto& b = reader;
        // An unlabelled block must carry an address of at least 2 and at least `minAddress`, so
        // address 1 is only ever read with a label; when both header shapes match, both are tried.
        bool header = false;
        // Without a label: address 2..16 and a zero. With one: 12 label bytes, then 1 and 0.
        if (pos + 2 <= end && b.Byte(pos) >= static_cast<unsigned>(std::max(minAddress, 2))
            && b.Byte(pos) <= kAddresses && b.Byte(pos + 1) == 0) {
            header = true;
            if (Body(pos, pos + 2, static_cast<int>(b.Byte(pos)), false, out)) {
                return true;
            }
        }
        // The labelled shape needs `minAddress` 1, which only the first call of a run passes, so
        // only a run's first block can carry a label.
        if (minAddress <= 1 && pos + 14 <= end && b.Byte(pos + 12) == 1 && b.Byte(pos + 13) == 0) {
            header = true;
            if (Body(pos, pos + 14, 1, true, out)) {
                return true;
            }
        }
        // When a header shape matched, the body's own, deeper failure stays as the reason.
        if (!header) {
            Fail(pos,
                 UserText(kind == ControllerBlock::Kind::Extra ? "INSPECAO_SEM_CABECALHO_EXTRA"
                                                               : "INSPECAO_SEM_CABECALHO_DESTINO"));
        }
        failed.insert({pos, minAddress});
        return false;
    }

    // Reads the block whose header ends at `q`, taking its row count from the header's panel
    // table. A destination is first tried in the sized layout (a 2-byte size, exposure, direction)
    // when the direction byte there is 0 or 1. It is then tried in the sizeless layout (exposure,
    // direction, five position bytes). An extra is only ever read sized.
    bool Body(std::size_t start, std::size_t q, int address, bool labelled,
              std::vector<ControllerBlock>& out)
    {
        const auto& b = reader;
        const auto& panel = b.mFile.panels[static_cast<std::size_t>(address - 1)];
        // Rows outside 1..16 give no column width, so the block cannot be measured.
        if (panel.rows < 1 || panel.rows > 16) {
            Fail(start, UserText("INSPECAO_PAINEL_SEM_LINHAS", {address, panel.rows}));
            return false;
        }
        const int bytesPerColumn = (panel.rows + 7) / 8;
        ControllerBlock block;
        block.kind = kind;
        block.number = number;
        block.offset = start;
        block.address = address;
        block.rows = panel.rows;
        block.hasLabel = labelled;
        if (labelled) {
            std::string_view label = b.mBytes.substr(start, 12);
            block.label = std::string(label.substr(0, label.find('\0')));
        }
        bool tried = false;
        if (kind == ControllerBlock::Kind::Destination && q + 4 <= end && b.Byte(q + 3) <= 1) {
            // Still and scrolling destinations carry a size field.
            tried = true;
            // A failed sized try falls through, since the same bytes may also read as a sizeless
            // block.
            if (Sized(block, q, bytesPerColumn, out)) {
                return true;
            }
        }
        if (kind == ControllerBlock::Kind::Extra && q + 4 <= end) {
            return Sized(block, q, bytesPerColumn, out);
        }
        if (kind == ControllerBlock::Kind::Destination && q + 7 <= end && b.Byte(q + 1) > 1) {
            tried = true;
            // A direction byte above 1 that is none of the sizeless codes cannot start a block in
            // either layout.
            if (!IsSizelessDirection(b.Byte(q + 1))) {
                Fail(q + 1, UserText("INSPECAO_SENTIDO_SEM_TAMANHO", {b.Byte(q + 1)}));
                return false;
            }
            // No size field: the columns run to wherever the next block fits.
            block.exposure = static_cast<int>(b.Byte(q));
            block.direction = static_cast<int>(b.Byte(q + 1));
            if (!ReadPositions(block, q + 2)) {
                return false;
            }
            const std::size_t data = q + 7;
            // Data lengths are tried shortest first, one whole column at a time, and the first end
            // after which the rest of the run parses wins. With 2 bytes per column and data at
            // 100, the tries end at 102, 104 and so on.
            for (std::size_t next = data + static_cast<std::size_t>(bytesPerColumn); next <= end;
                 next += static_cast<std::size_t>(bytesPerColumn)) {
                // Running out of steps ends the search as a plain failure; ReadBlocks tells this
                // case apart by the negative budget.
                if (--reader.mBudget < 0) {
                    break;
                }
                std::vector<ControllerBlock> rest;
                if (Parse(next, address + 1, rest)) {
                    Finish(block, data, next, bytesPerColumn, rest, out);
                    return true;
                }
            }
            Fail(data, UserText("INSPECAO_COLUNAS_SEM_TAMANHO"));
            return false;
        }
        // Reached only when no layout applied: the bytes end before the block's time and direction
        // fields.
        if (!tried) {
            Fail(q, UserText("INSPECAO_BLOCO_CORTADO_TEMPO"));
        }
        return false;
    }

    // The four positions end in a zero byte: anything else means the block
    // is laid out otherwise.
    bool ReadPositions(ControllerBlock& block, std::size_t pos)
    {
        block.hasPositions = true;
        for (std::size_t i = 0; i < 5; ++i) {
            block.positions[i] = static_cast<int>(reader.Byte(pos + i));
        }
        if (block.positions[4] != 0) {
            Fail(pos + 4, UserText("INSPECAO_AREA_SEM_ZERO"));
            return false;
        }
        return true;
    }

    // `block` is a copy, so a failed try leaves the caller's block untouched for the sizeless try.
    bool Sized(ControllerBlock block, std::size_t q, int bytesPerColumn,
               std::vector<ControllerBlock>& out)
    {
        const auto& b = reader;
        block.hasSize = true;
        block.size = static_cast<int>(b.Int(q, 2));
        block.exposure = static_cast<int>(b.Byte(q + 2));
        block.direction = static_cast<int>(b.Byte(q + 3));
        if (kind == ControllerBlock::Kind::Extra && block.direction != 0
            && block.direction != kDepartureTime) {
            Fail(q + 3, UserText("INSPECAO_SENTIDO_EXTRA", {block.direction}));
            return false;
        }
        std::size_t data = q + 4;
        // A moving destination carries its five area bytes before the data; Body has already
        // checked that they end in zero by the same rule.
        if (kind == ControllerBlock::Kind::Destination && block.direction != 0) {
            if (data + 5 > end) {
                Fail(data, UserText("INSPECAO_BLOCO_CORTADO_AREA"));
                return false;
            }
            if (!ReadPositions(block, data)) {
                return false;
            }
            data += 5;
        }
        // The window takes a 2-byte font index and five bytes ending in zero, which CamposExtra
        // writes as x start, base row, x end, top row and 0.
        if (kind == ControllerBlock::Kind::Extra && block.direction != 0) {
            if (data + 7 > end) {
                Fail(data, UserText("INSPECAO_BLOCO_CORTADO_JANELA"));
                return false;
            }
            block.hasWindow = true;
            block.fontIndex = static_cast<int>(b.Int(data, 2));
            for (std::size_t i = 0; i < 5; ++i) {
                block.window[i] = static_cast<int>(b.Byte(data + 2 + i));
            }
            if (block.window[4] != 0) {
                Fail(data + 6, UserText("INSPECAO_JANELA_SEM_ZERO"));
                return false;
            }
            data += 7;
        }
        const std::size_t size = static_cast<std::size_t>(block.size);
        // The size must be whole columns: 16 rows take 2 bytes a column, so a size of 7 fails.
        if (size % static_cast<std::size_t>(bytesPerColumn) != 0) {
            Fail(q, UserText("INSPECAO_TAMANHO_COLUNAS", {size, bytesPerColumn}));
            return false;
        }
        if (data + size > end) {
            Fail(q, UserText("INSPECAO_TAMANHO_PASSA", {size, end}));
            return false;
        }
        std::vector<ControllerBlock> rest;
        // A sized block fixes where the next one starts, so the rest of the run gets one try only,
        // at a higher address.
        if (!Parse(data + size, block.address + 1, rest)) {
            Fail(data + size, UserText("INSPECAO_DADOS_SEM_PROXIMO", {size}));
            return false;
        }
        Finish(block, data, data + size, bytesPerColumn, rest, out);
        return true;
    }

    // Replaces `out` with this block followed by the rest, so a successful Parse returns the whole
    // run in address order. `length` runs from the block's header to the end of its data.
    void Finish(ControllerBlock& block, std::size_t data, std::size_t stop, int bytesPerColumn,
                std::vector<ControllerBlock>& rest, std::vector<ControllerBlock>& out)
    {
        block.columns = reader.Columns(
            data, (stop - data) / static_cast<std::size_t>(bytesPerColumn), bytesPerColumn);
        block.length = stop - block.offset;
        out.clear();
        out.push_back(std::move(block));
        for (auto& next : rest) {
            out.push_back(std::move(next));
        }
    }
};

// Each column is read as one integer of `bytesPerColumn` bytes and kept in 16 bits, which holds up
// to 16 rows.
std::vector<std::uint16_t> Reader::Columns(std::size_t pos, std::size_t count,
                                           int bytesPerColumn) const
{
    std::vector<std::uint16_t> columns;
    columns.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        columns.push_back(static_cast<std::uint16_t>(
            Int(pos + i * static_cast<std::size_t>(bytesPerColumn), bytesPerColumn)));
    }
    return columns;
}

void Reader::Read()
{
    mFile.fileSize = mBytes.size();
    // Blocks are read only when the header is long enough and the offset tables are usable and in
    // order.
    if (!ReadHeader() || !ReadOffsetTables()) {
        return;
    }
    ReadBlocks();
}

// The header layout, by byte: 0 is the format; 1-4 the total length; 5-6, 7-8 and 9-10 the
// destination, extra and font counts. Bytes 11-42 hold a column and a row byte for each of the 16
// addresses, and 43, 47 and 51 hold the three table pointers. Bytes 55-74 are reserved zeros. Only
// a short file stops the read here; later mismatches are only recorded.
bool Reader::ReadHeader()
{
    if (mBytes.size() < kHeader) {
        Problem(0, UserText("INSPECAO_ARQUIVO_CURTO", {mBytes.size(), kHeader}));
        return false;
    }
    mFile.format = static_cast<int>(Byte(0));
    mFile.totalLength = Int(1, 4);
    mFile.destinationCount = static_cast<int>(Int(5, 2));
    mFile.extraCount = static_cast<int>(Int(7, 2));
    mFile.fontCount = static_cast<int>(Int(9, 2));
    for (std::size_t a = 0; a < 16; ++a) {
        mFile.panels[a].columns = static_cast<int>(Byte(11 + 2 * a));
        mFile.panels[a].rows = static_cast<int>(Byte(12 + 2 * a));
    }
    mFile.destinationTable = Int(43, 4);
    mFile.extrasTable = Int(47, 4);
    mFile.fontTable = Int(51, 4);
    if (mFile.totalLength != mBytes.size()) {
        Problem(1, UserText("INSPECAO_COMPRIMENTO_TOTAL", {mFile.totalLength, mBytes.size()}));
    }
    if (mFile.destinationTable != kHeader) {
        Problem(43, UserText("INSPECAO_TABELA_DESTINOS", {mFile.destinationTable, kHeader}));
    }
    for (std::size_t i = 55; i < kHeader; ++i) {
        if (Byte(i) != 0) {
            Problem(i, UserText("INSPECAO_BYTE_RESERVADO", {Byte(i)}));
            break;
        }
    }
    return true;
}

bool Reader::ReadOffsetTables()
{
    // The offset tables run from the header to the first block, which the
    // first entry points at; their split comes from the header's pointers.
    const std::size_t size = mBytes.size();
    std::size_t entries = 0;
    if (size > kHeader) {
        if (size < kHeader + 4) {
            Problem(kHeader, UserText("INSPECAO_FIM_NA_PRIMEIRA_POSICAO"));
            return false;
        }
        const std::uint32_t first = Int(kHeader, 4);
        // The first offset must leave room for at least one entry, fall on an entry boundary and
        // lie inside the file: a first offset of 87 gives (87 - 75) / 4 = 3 entries.
        if (first < kHeader + 4 || (first - kHeader) % 4 != 0 || first > size) {
            Problem(kHeader, UserText("INSPECAO_PRIMEIRA_POSICAO", {first}));
            return false;
        }
        entries = (first - kHeader) / 4;
    }
    const std::size_t fonts = static_cast<std::size_t>(mFile.fontCount);
    if (fonts > entries) {
        Problem(9, UserText("INSPECAO_CONTAGEM_FONTES", {fonts, entries}));
        return false;
    }
    std::size_t destinations = entries - fonts;
    // A zero extras pointer makes every non-font entry a destination; otherwise the pointer marks
    // where the extras start. With 5 entries, 1 font and the pointer at 83, there are 2
    // destinations and 2 extras.
    if (mFile.extrasTable != 0) {
        const std::uint32_t at = mFile.extrasTable;
        if (at < kHeader || (at - kHeader) % 4 != 0 || (at - kHeader) / 4 > entries - fonts) {
            Problem(47, UserText("INSPECAO_TABELA_EXTRAS_FORA", {at}));
            return false;
        }
        destinations = (at - kHeader) / 4;
        if (destinations == entries - fonts) {
            Problem(47, UserText("INSPECAO_TABELA_EXTRAS_VAZIA", {at}));
        }
    }
    const std::size_t extras = entries - fonts - destinations;
    const std::size_t fontsAt = kHeader + 4 * (destinations + extras);
    if (fonts > 0 && mFile.fontTable != fontsAt) {
        Problem(51, UserText("INSPECAO_TABELA_FONTES", {mFile.fontTable, fontsAt}));
    }
    if (fonts == 0 && mFile.fontTable != 0) {
        Problem(51, UserText("INSPECAO_TABELA_FONTES_SEM_FONTES", {mFile.fontTable}));
    }
    // Only a count above the listed entries is a problem; a lower count is not reported.
    if (static_cast<std::size_t>(mFile.destinationCount) > destinations) {
        Problem(5, UserText("INSPECAO_CONTAGEM_DESTINOS", {mFile.destinationCount, destinations}));
    }
    if (static_cast<std::size_t>(mFile.extraCount) > extras) {
        Problem(7, UserText("INSPECAO_CONTAGEM_EXTRAS", {mFile.extraCount, extras}));
    }

    // Offsets must not fall before the end of the tables, must never go down and must stay inside
    // the file. Only the first break is reported, but every entry is still listed, and a false
    // return keeps the blocks from being read.
    std::uint32_t previous = static_cast<std::uint32_t>(kHeader + 4 * entries);
    bool ordered = true;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint32_t offset = Int(kHeader + 4 * i, 4);
        if (offset < previous || offset > size) {
            if (ordered) {
                Problem(kHeader + 4 * i, UserText("INSPECAO_ENTRADA_FORA_DE_ORDEM", {offset}));
            }
            ordered = false;
        }
        previous = offset;
        auto& list = i < destinations            ? mFile.destinationOffsets
                     : i < destinations + extras ? mFile.extraOffsets
                                                 : mFile.fontOffsets;
        list.push_back(offset);
    }
    return ordered;
}

void Reader::ReadBlocks()
{
    std::vector<std::uint32_t> all = mFile.destinationOffsets;
    all.insert(all.end(), mFile.extraOffsets.begin(), mFile.extraOffsets.end());
    all.insert(all.end(), mFile.fontOffsets.begin(), mFile.fontOffsets.end());
    // Each entry's bytes run to the next entry in table order, or to the end of the file for the
    // last entry.
    auto endOf = [&](std::size_t i) { return i + 1 < all.size() ? all[i + 1] : mBytes.size(); };

    const std::size_t destinations = mFile.destinationOffsets.size();
    const std::size_t blockEntries = destinations + mFile.extraOffsets.size();
    for (std::size_t i = 0; i < blockEntries; ++i) {
        const bool isDestination = i < destinations;
        const int number = static_cast<int>(isDestination ? i + 1 : i - destinations + 1);
        Run run{*this,
                isDestination ? ControllerBlock::Kind::Destination : ControllerBlock::Kind::Extra,
                number,
                endOf(i),
                {}};
        std::vector<ControllerBlock> blocks;
        if (!run.Parse(all[i], 1, blocks)) {
            // The budget is shared by every entry, so once it is spent, the remaining entries and
            // the font tables are not read. The problem then points at the entry's start.
            const bool outOfSteps = mBudget < 0;
            // Otherwise the furthest failure found points at what went wrong, and never before the
            // entry itself.
            const std::size_t at = outOfSteps ? all[i] : std::max<std::size_t>(run.deepest, all[i]);
            const UserText why = outOfSteps ? UserText("INSPECAO_BLOCOS_INDISTINTOS") : run.reason;
            Problem(at, OfNumber(run.kind, number, why));
            if (outOfSteps) {
                return;
            }
            continue;
        }
        for (auto& block : blocks) {
            const auto& panel = mFile.panels[static_cast<std::size_t>(block.address - 1)];
            // Bytes of one panel width: 80 columns of 16 rows give 160, so a still block of 480
            // bytes holds three texts.
            const int width = panel.columns * ((panel.rows + 7) / 8);
            // Still blocks and extras hold one panel width per rotating text.
            const bool widths =
                block.hasSize
                && (block.direction == 0 || block.kind == ControllerBlock::Kind::Extra);
            if (widths && (width == 0 || block.size % width != 0)) {
                Problem(block.offset,
                        OfNumber(block.kind, number,
                                 UserText("INSPECAO_TAMANHO_NAO_MULTIPLO", {block.size})));
            }
            if (block.hasWindow && (block.fontIndex < 1 || block.fontIndex > mFile.fontCount)) {
                Problem(block.offset,
                        OfNumber(block.kind, number,
                                 UserText("INSPECAO_INDICE_FONTE", {block.fontIndex})));
            }
            mFile.blocks.push_back(std::move(block));
        }
    }
    for (std::size_t i = blockEntries; i < all.size(); ++i) {
        // ReadFontTable numbers the font tables from 1, in the order of their entries.
        ReadFontTable(i - blockEntries, all[i], endOf(i));
    }
    // A departure-time window is as high as the digits of its font.
    for (const auto& block : mFile.blocks) {
        for (const auto& font : mFile.fonts) {
            // Window bytes 1 and 3 hold its base and top rows, so their difference is the height
            // the digits must match; a block is only compared with the font its index names.
            const int high = block.window[3] - block.window[1];
            if (block.hasWindow && font.index == block.fontIndex && font.height != high) {
                Problem(block.offset, OfNumber(block.kind, block.number,
                                               UserText("INSPECAO_JANELA_HORARIO",
                                                        {high, font.index, font.height})));
            }
        }
    }
}

// A font table holds its width, its height and a 2-byte size, then the columns, which must fill
// the entry exactly. The ten digits come first at `width` columns each, and the colon's columns
// follow. Height 7, width 5 and size 55 give 55 one-byte columns: 50 for the digits and 5 for the
// colon. Any problem drops the table from `fonts`.
void Reader::ReadFontTable(std::size_t index, std::size_t start, std::size_t end)
{
    if (start + 4 > end) {
        Problem(start, UserText("INSPECAO_TABELA_FONTE_CORTADA", {index + 1}));
        return;
    }
    ControllerFontTable table;
    table.index = static_cast<int>(index + 1);
    table.offset = start;
    table.width = static_cast<int>(Byte(start));
    table.height = static_cast<int>(Byte(start + 1));
    table.size = static_cast<int>(Int(start + 2, 2));
    auto ofTable = [&table](UserText what) {
        return UserText("INSPECAO_DA_TABELA_FONTE", {table.index, what});
    };
    if (table.height < 1 || table.height > 16) {
        Problem(start + 1, ofTable(UserText("INSPECAO_ALTURA_FONTE", {table.height})));
        return;
    }
    if (table.width < 1) {
        Problem(start, ofTable(UserText("INSPECAO_DIGITOS_SEM_LARGURA")));
        return;
    }
    const int bytesPerColumn = (table.height + 7) / 8;
    const std::size_t size = static_cast<std::size_t>(table.size);
    if (start + 4 + size != end) {
        Problem(start + 2,
                ofTable(UserText("INSPECAO_CAMPO_TAMANHO_BYTES", {size, end - start - 4})));
        return;
    }
    const long columns = static_cast<long>(size) / bytesPerColumn;
    if (size % static_cast<std::size_t>(bytesPerColumn) != 0 || columns < 10L * table.width) {
        Problem(start + 2,
                ofTable(UserText("INSPECAO_CAMPO_TAMANHO_DIGITOS", {size, table.width})));
        return;
    }
    table.colonColumns = static_cast<int>(columns - 10L * table.width);
    table.columns = Columns(start + 4, static_cast<std::size_t>(columns), bytesPerColumn);
    mFile.fonts.push_back(std::move(table));
}

} // namespace

ControllerFile ReadControllerFile(std::string_view bytes)
{
    ControllerFile file;
    Reader(bytes, file).Read();
    return file;
}

bool ColumnLit(std::uint16_t column, int rows, int row) noexcept
{
    // Row 1, the top, sits in a column's highest bit: with 7 rows, row 1 is bit 6 and row 7 is bit
    // 0.
    if (row < 1 || row > rows || rows > 16) {
        return false;
    }
    return (column >> (rows - row)) & 1u;
}

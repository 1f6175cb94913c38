#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "usertext.h"

// Reads a controller file back, as a check of what was written to the pen
// drive. The bytes are untrusted: every offset and size is checked against
// the file before use, and what does not hold together is listed as a
// problem naming its offset instead of being trusted.

struct ControllerBlock {
    enum class Kind { Destination, Extra };
    Kind kind = Kind::Destination;
    int number = 0; // from the offset table the block was reached through
    std::size_t offset = 0;
    std::size_t length = 0;
    int address = 0;
    bool hasLabel = false;
    std::string label; // Windows-1252, without the zero bytes that fill it
    bool hasSize = false;
    int size = 0;
    int exposure = 0;
    int direction = 0;
    // A moving destination's area, as stored: first column, first row, last
    // column, last row counted from 0, and the closing zero byte.
    bool hasPositions = false;
    std::array<int, 5> positions{};
    // An extra's departure-time window: font index, then first column, bottom
    // row, column after the field, row above it (from the left and from the
    // bottom, counted from 0), and the closing zero byte.
    bool hasWindow = false;
    int fontIndex = 0;
    std::array<int, 5> window{};
    int rows = 0; // the panel's row count, from the header
    std::vector<std::uint16_t> columns;
};

struct ControllerFontTable {
    int index = 0; // 1-based, as the extras refer to it
    std::size_t offset = 0;
    int width = 0; // columns of each digit
    int height = 0;
    int size = 0;
    int colonColumns = 0;
    std::vector<std::uint16_t> columns; // '0'..'9' then ':'
};

struct ControllerFile {
    std::size_t fileSize = 0;
    int format = 0;
    std::uint32_t totalLength = 0;
    // Counts as the header gives them (those of the first panel filled).
    int destinationCount = 0;
    int extraCount = 0;
    int fontCount = 0;
    struct PanelSize {
        int columns = 0;
        int rows = 0;
    };
    std::array<PanelSize, 16> panels{}; // addresses 1..16
    std::uint32_t destinationTable = 0;
    std::uint32_t extrasTable = 0;
    std::uint32_t fontTable = 0;
    std::vector<std::uint32_t> destinationOffsets; // destination numbers 1..D
    std::vector<std::uint32_t> extraOffsets;       // extra numbers 1..E
    std::vector<std::uint32_t> fontOffsets;
    std::vector<ControllerBlock> blocks; // file order
    std::vector<ControllerFontTable> fonts;
    // What does not hold together, each at the offset where it shows.
    struct Problem {
        std::size_t offset;
        platform::UserText what;
        // "offset N: what", as the user reads it.
        platform::UserText Text() const
        {
            return platform::UserText("INSPECAO_PROBLEMA", {offset, what});
        }
    };
    std::vector<Problem> problems;

    bool Ok() const noexcept { return problems.empty(); }
};

ControllerFile ReadControllerFile(std::string_view bytes);

// Whether row `row` (1 = top) of an LED column of `rows` rows is lit.
bool ColumnLit(std::uint16_t column, int rows, int row) noexcept;

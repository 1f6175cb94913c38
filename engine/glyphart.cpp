/*
 * Turns the picture sources of the built-in fonts into '0'/'1' glyph strings, and draws glyph
 * strings back as rows. ParseGlyphArt splits a source into lines, reads a header for each block
 * followed by exactly the font's height of rows, and transposes those rows into a column-by-column
 * string. DefaultGlyphs parses every usable font once, on its first call, into a static array
 * indexed by font number, and appends the repertoire glyphs whose codes are new. GlyphToRows
 * places each column where GlyphColumnOffsets puts it, so a column ending in '2' gets the next
 * column drawn over it.
 */
#include "glyphart.h"

#include <array>
#include <stdexcept>

#include "flexled.h"

namespace {

// Spaces, tabs and a carriage return all count as blank, so a line holding only whitespace
// separates blocks instead of being read as a header.
bool IsBlankLine(std::string_view line)
{
    for (char c : line) {
        if (c != ' ' && c != '\t' && c != '\r') {
            return false;
        }
    }
    return true;
}

// Removes one trailing '\r', so a source with CRLF line ends gives rows of the same length as one
// with LF ends.
std::string_view StripCr(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Reads the decimal code after any leading spaces, and the digits after the last " +" as the loose
// count. For example, "32 space +3" gives code 32 and loose 3, while "65 A" gives loose 0. A
// header with no digits at its start, or with a code above 255, throws.
void ParseHeader(std::string_view line, int& code, int& loose)
{
    size_t i = 0;
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    size_t digits = 0;
    code = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        code = code * 10 + (line[i] - '0');
        ++i, ++digits;
    }
    if (digits == 0 || code > 255) {
        throw std::logic_error("glyph picture: bad header \"" + std::string(line) + "\"");
    }
    loose = 0;
    const auto plus = line.rfind(" +");
    // A " +" at the very end of the line, or one followed by no digits, leaves loose at 0.
    if (plus != std::string_view::npos && plus + 2 < line.size()) {
        for (size_t k = plus + 2; k < line.size() && line[k] >= '0' && line[k] <= '9'; ++k) {
            loose = loose * 10 + (line[k] - '0');
        }
    }
}

} // namespace

std::vector<DefaultGlyph> ParseGlyphArt(std::string_view art, int height)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The <= yields a last empty line when the source ends in '\n', and a single empty line when
    // the source is empty; the loop below skips both as blank.
    while (start <= art.size()) {
        auto end = art.find('\n', start);
        if (end == std::string_view::npos) {
            end = art.size();
        }
        lines.push_back(StripCr(art.substr(start, end - start)));
        start = end + 1;
    }

    std::vector<DefaultGlyph> glyphs;
    size_t i = 0;
    while (i < lines.size()) {
        if (IsBlankLine(lines[i])) {
            ++i;
            continue;
        }
        int code = 0;
        int loose = 0;
        ParseHeader(lines[i], code, loose);
        const std::string where = "glyph picture " + std::to_string(code);
        // The header is at i and its rows are at i+1 to i+height, so i+height must still be an
        // index below lines.size().
        if (i + static_cast<size_t>(height) >= lines.size()) {
            throw std::logic_error(where + ": fewer rows than the font's height");
        }
        std::vector<std::string_view> rows(lines.begin() + static_cast<long>(i) + 1,
                                           lines.begin() + static_cast<long>(i) + 1 + height);
        // The width comes from the first row and every row must match it; a width of zero is
        // rejected as well, because a glyph needs at least one column.
        const size_t width = rows.front().size();
        for (auto row : rows) {
            if (row.size() != width || width == 0) {
                throw std::logic_error(where + ": rows of different lengths");
            }
            for (char c : row) {
                if (c != '#' && c != '.') {
                    throw std::logic_error(where + ": only '#' and '.' may draw a glyph");
                }
            }
        }
        DefaultGlyph glyph;
        glyph.code = code;
        glyph.glyph.reserve(width * static_cast<size_t>(height) + static_cast<size_t>(loose));
        // Transposes the picture. With 5 rows, the first five characters are column 0 from top to
        // bottom, the next five are column 1, and so on.
        for (size_t column = 0; column < width; ++column) {
            for (auto row : rows) {
                glyph.glyph += row[column] == '#' ? '1' : '0';
            }
        }
        // The loose '0's follow the complete columns. The 5-row space with +3 is 2 columns, so 10
        // + 3 = 13 characters, and its last 3 form an incomplete column.
        glyph.glyph.append(static_cast<size_t>(loose), '0');
        glyphs.push_back(std::move(glyph));
        // Steps past the header and its rows; what follows must be blank lines or the next header.
        i += static_cast<size_t>(height) + 1;
    }
    return glyphs;
}

// Each column starts height characters after the previous one. A complete column whose bottom
// character is '2' keeps the offset where it is. For example, with height 2, "12" "01" "1" gives
// offsets 0, 0, 1, and the last, incomplete column still gets an entry.
std::vector<int> GlyphColumnOffsets(std::string_view glyph, int height)
{
    std::vector<int> offsets;
    // A height of zero or below returns no offsets, so the loop never steps by zero.
    if (height <= 0) {
        return offsets;
    }
    const auto h = static_cast<size_t>(height);
    int offset = 0;
    for (size_t start = 0; start < glyph.size(); start += h) {
        offsets.push_back(offset);
        const bool complete = start + h <= glyph.size();
        if (complete && glyph[start + h - 1] != '2') {
            ++offset;
        }
    }
    return offsets;
}

std::vector<std::string> GlyphToRows(std::string_view glyph, int height)
{
    // The rows stay empty when there are no columns. Otherwise each row is as wide as the last
    // offset plus one, with ' ' wherever no LED is written.
    std::vector<std::string> rows(static_cast<size_t>(height > 0 ? height : 0));
    const std::vector<int> offsets = GlyphColumnOffsets(glyph, height);
    if (offsets.empty()) {
        return rows;
    }
    const auto width = static_cast<size_t>(offsets.back()) + 1;
    for (auto& row : rows) {
        row.assign(width, ' ');
    }
    // Columns are written in order, so a later column at the same offset overwrites an earlier
    // one; any character other than '1', '2' included, draws '.'.
    for (size_t column = 0; column < offsets.size(); ++column) {
        for (size_t row = 0; row < rows.size(); ++row) {
            const size_t at = column * rows.size() + row;
            // Stops at the end of an incomplete last column; its lower rows stay ' ' unless an
            // earlier column at that offset filled them.
            if (at < glyph.size()) {
                rows[row][static_cast<size_t>(offsets[column])] = glyph[at] == '1' ? '#' : '.';
            }
        }
    }
    return rows;
}

const std::vector<DefaultGlyph>& DefaultGlyphs(TTipoFonte font)
{
    // Built once, on the first call, as a function-local static. A malformed table throws out of
    // this initialiser, and that call fails.
    static const auto tables = [] {
        std::array<std::vector<DefaultGlyph>, kUltimaFonte + 1> all;
        for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
            int height = 0;
            // The same engine height is used to parse both sources of a font, so a repertoire
            // drawn at another height throws.
            TFlexLed::AlturaFonte(static_cast<TTipoFonte>(f), height);
            auto& table = all[static_cast<size_t>(f)];
            table = ParseGlyphArt(DefaultFontArt(static_cast<TTipoFonte>(f)), height);
            // Marks the codes of the first table. A repertoire glyph with one of these codes, or
            // with a code repeated within the repertoire, is dropped and the earlier glyph is
            // kept.
            std::array<bool, 256> present{};
            for (const auto& glyph : table) {
                present[static_cast<size_t>(glyph.code)] = true;
            }
            for (auto& glyph :
                 ParseGlyphArt(DefaultFontRepertoireArt(static_cast<TTipoFonte>(f)), height)) {
                if (!present[static_cast<size_t>(glyph.code)]) {
                    present[static_cast<size_t>(glyph.code)] = true;
                    table.push_back(std::move(glyph));
                }
            }
        }
        // The two unused 16-row fonts carry copies of the 13-row tables.
        all[tfLumivaria16x8] = all[tfLumivaria13x8];
        all[tfLumivaria16x9] = all[tfLumivaria13x9];
        return all;
    }();
    // Fonts out of range share one empty static table, so the returned reference stays valid.
    const int index = static_cast<int>(font);
    static const std::vector<DefaultGlyph> none;
    return index >= 1 && index <= kUltimaFonte ? tables[static_cast<size_t>(index)] : none;
}

#include "legibilityrules.h"

#include <map>
#include <tuple>

#include "glyphmetrics.h"

namespace checkrules {
namespace {

// Letters this many rows lower than a font that would do are hard to read
// from across the street.
constexpr int kRowsToSpare = 5;

struct TextLine {
    bool right = false; // right of the division
    int top = 0;
    int height = 0;
    TTipoFonte font = tfNenhum;
    std::string text;
};

} // namespace

void CheckLegibility(const Context& context, const CheckedRow& row, int slot,
                     const ContentScan& scan, bool scrolls)
{
    // The characters of one part, one row and one font make a line.
    std::map<std::tuple<bool, int, int>, TextLine> lines;
    for (const ScannedCharacter& c : scan.characters) {
        const int height = context.glyphs.Height(c.font);
        if (c.departureTime || height == 0) {
            continue;
        }
        const bool right = row.division > 0 && c.column > row.division;
        TextLine& line = lines[{right, c.row, static_cast<int>(c.font)}];
        line.right = right;
        line.top = c.row;
        line.height = height;
        line.font = c.font;
        line.text += static_cast<char>(c.character);
    }
    for (const auto& [key, line] : lines) {
        // The rows the line has to itself: those no other line of its part
        // stands on.
        int rows = row.rows;
        for (const auto& [otherKey, other] : lines) {
            const bool overlaps =
                other.top < line.top + line.height && line.top < other.top + other.height;
            if (&other != &line && other.right == line.right && !overlaps) {
                rows -= other.height;
            }
        }
        if (rows - line.height < kRowsToSpare) {
            continue;
        }
        const int columns = row.division == 0 ? row.columns
                            : line.right      ? row.columns - row.division
                                              : row.division;
        // The left part stays still beside a scrolling text.
        const bool moves = scrolls && (line.right || row.division == 0);
        for (int f = kUltimaFonteUsavel; f >= 1; --f) {
            const auto font = static_cast<TTipoFonte>(f);
            const int height = context.glyphs.Height(font);
            if (height < line.height + kRowsToSpare || height > rows) {
                continue;
            }
            bool shows = true;
            int width = 0;
            for (char c : line.text) {
                const GlyphMetrics::Glyph& glyph =
                    context.glyphs.Of(font, static_cast<unsigned char>(c));
                shows = shows && glyph.present;
                width += glyph.advance;
            }
            if (shows && (moves || width <= columns)) {
                context.Add(Rule::SmallLetters, row, slot,
                            context.texts.SmallLetters(line.text, line.height, rows,
                                                       context.glyphs.Name(font), moves));
                break;
            }
        }
    }
}

} // namespace checkrules

/*
 * Measures how far the characters of a scanned text run past a panel, and uses that to count what
 * resizing one panel position would cut. MeasurePanelRefit walks the destination table and skips
 * rows of other panels and rows marked new. It collects the distinct (extra, number) pairs, reads
 * each non-empty slot content through one ContentScan, and counts the texts whose overrun is
 * nonzero.
 */
#include "panelrefit.h"

#include <algorithm>
#include <set>
#include <string>

#include "contentscan.h"
#include "fitrules.h"
#include "glyphmetrics.h"
#include "gravacaopainel.h"
#include "sentido.h"

namespace {

// Keeps the largest excess in `most`. The character is recorded only while `most` is still 0, so
// the first overrunning character is the one reported, even if a later one overruns further.
void Note(int excess, unsigned char character, int& most, unsigned char& first) noexcept
{
    if (excess <= 0) {
        return;
    }
    if (most == 0) {
        first = character;
    }
    most = std::max(most, excess);
}

// A value that does not hold a 32-bit integer reads as 0, just as one without a bool reads as
// false in BooleanOf.
int IntegerOf(const store::Value& value)
{
    const auto* integer = std::get_if<std::int32_t>(&value);
    return integer ? *integer : 0;
}

bool BooleanOf(const store::Value& value)
{
    const auto* boolean = std::get_if<bool>(&value);
    return boolean && *boolean;
}

} // namespace

TextOverrun MeasureOverrun(GlyphMetrics& glyphs, const ContentScan& scan, int rows, int columns,
                           bool scrolls)
{
    TextOverrun overrun;
    for (const ScannedCharacter& c : scan.characters) {
        const GlyphMetrics::Glyph& glyph = glyphs.Of(c.font, c.character);
        if (!glyph.present) {
            continue;
        }
        const int height = glyphs.Height(c.font);
        if (!fitrules::GlyphFitsRows(c.row, height, rows)) {
            // The excess is the glyph's last row minus the panel's rows. For example, a 7-row
            // glyph at row 5 on a 10-row panel gives 5 + 7 - 1 - 10 = 1. A scrolling text is
            // measured at the bottom only.
            Note(c.row + height - 1 - rows, c.character, overrun.bottom, overrun.firstBottom);
        }
        // The columns that light an LED count: a blank spacing column past
        // the edge cuts nothing.
        if (!scrolls && glyph.litColumns > 0
            && !fitrules::GlyphFitsColumns(0, c.column, glyph.litColumns, columns)) {
            Note(c.column + glyph.litColumns - 1 - columns, c.character, overrun.right,
                 overrun.firstRight);
        }
    }
    return overrun;
}

PanelRefit MeasurePanelRefit(const store::MemTable& table, int panel, int rows, int columns)
{
    PanelRefit refit;
    if (!table.IsOpen()) {
        return refit;
    }
    auto field = [&table](const std::string& name) {
        return static_cast<std::size_t>(table.RequireField(name));
    };
    const std::size_t panelField = field("PAINEL");
    const std::size_t extraField = field("EXTRA");
    const std::size_t numberField = field("NRO_DESTINO");
    const std::size_t newField = field("NOVO");
    const std::size_t directionField = field("SENTIDO_ROTATIVO1");
    std::size_t contentFields[store::kSlotCount];
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        // There is one content field per rotating slot, numbered 1 through kSlotCount.
        contentFields[slot - 1] = field(store::NumberedField("CONFIG_PAINEL", slot));
    }
    // A single GlyphMetrics serves the whole walk, so each glyph is read from the font file once
    // however many rows use it.
    GlyphMetrics glyphs;
    ContentScan scan;
    std::set<std::pair<bool, int>> numbers;
    for (const store::MemTable::Values* row : table.AllRows()) {
        const store::MemTable::Values& values = *row;
        if (IntegerOf(values[panelField]) != panel || BooleanOf(values[newField])) {
            continue;
        }
        const bool extra = BooleanOf(values[extraField]);
        // A set, so a number with several rows on this panel counts once. A destination and an
        // extra with the same number count separately.
        numbers.insert({extra, IntegerOf(values[numberField])});
        // As the controller file moves it: a destination whose first slot scrolls.
        const bool scrolls =
            !extra && RolagemDoCodigoArquivo(IntegerOf(values[directionField])) == tsEsquerda;
        for (std::size_t content : contentFields) {
            const auto* text = std::get_if<std::string>(&values[content]);
            if (!text || text->empty()) {
                continue;
            }
            scan.Read(*text);
            // Each cut slot text counts as one, however many of its characters overrun.
            if (MeasureOverrun(glyphs, scan, rows, columns, scrolls).Any()) {
                ++refit.textsCut;
            }
        }
    }
    refit.numbers = static_cast<int>(numbers.size());
    return refit;
}

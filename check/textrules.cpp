#include "textrules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "fitrules.h"
#include "glyphmetrics.h"
#include "simulationtimeline.h"

namespace checkrules {
namespace {

// Longer than this, a pass of a scrolling text outlasts a stop.
constexpr int kLongestPassMs = 60 * 1000;

// The character a text first runs past an edge with, and by how much it
// runs past at the most.
struct Overrun {
    int most = 0;
    unsigned char first = 0;

    void Note(int excess, unsigned char character) noexcept
    {
        if (excess <= 0) {
            return;
        }
        if (most == 0) {
            first = character;
        }
        most = std::max(most, excess);
    }
};

} // namespace

void CheckSlotText(const Context& context, const CheckedRow& row, int slot, const ContentScan& scan,
                   const SlotFacts& facts)
{
    Overrun right;
    Overrun bottom;
    std::set<std::pair<unsigned char, TTipoFonte>> missing;
    for (const ScannedCharacter& c : scan.characters) {
        const GlyphMetrics::Glyph& glyph = context.glyphs.Of(c.font, c.character);
        if (!glyph.present) {
            if (missing.insert({c.character, c.font}).second) {
                context.Add(Rule::MissingGlyph, row, slot,
                            context.texts.MissingGlyph(c.character, context.glyphs.Name(c.font)));
            }
            continue;
        }
        const int height = context.glyphs.Height(c.font);
        if (!fitrules::GlyphFitsRows(c.row, height, row.rows)) {
            bottom.Note(c.row + height - 1 - row.rows, c.character);
        }
        // The columns that light an LED count: a blank spacing column past
        // the edge cuts nothing.
        if (!facts.scrolls && glyph.litColumns > 0
            && !fitrules::GlyphFitsColumns(0, c.column, glyph.litColumns, row.columns)) {
            right.Note(c.column + glyph.litColumns - 1 - row.columns, c.character);
        }
    }
    if (right.most > 0) {
        context.Add(Rule::TooWide, row, slot,
                    context.texts.TooWide(right.most, row.columns, right.first));
    }
    if (bottom.most > 0) {
        context.Add(Rule::TooTall, row, slot,
                    context.texts.TooTall(bottom.most, row.rows, bottom.first));
    }
    if (facts.scrolls) {
        const int passMs = simulation::ScrollPassMs(scan.lastLitColumn);
        if (passMs > kLongestPassMs) {
            context.Add(Rule::SlowScroll, row, slot,
                        context.texts.SlowScroll(passMs, scan.lastLitColumn + 1,
                                                 simulation::kScrollStepMs, kLongestPassMs));
        }
    } else if (facts.slotsWithText > 1 && facts.exposureSeconds == 0) {
        context.Add(Rule::StillSlot, row, slot, context.texts.StillSlot(slot));
    }
}

} // namespace checkrules

#include "textrules.h"

#include <algorithm>
#include <set>
#include <utility>

#include "glyphmetrics.h"
#include "panelrefit.h"
#include "simulationtimeline.h"

namespace checkrules {
namespace {

// Longer than this, a pass of a scrolling text outlasts a stop.
constexpr int kLongestPassMs = 60 * 1000;

} // namespace

void CheckSlotText(const Context& context, const CheckedRow& row, int slot, const ContentScan& scan,
                   const SlotFacts& facts)
{
    std::set<std::pair<unsigned char, TTipoFonte>> missing;
    for (const ScannedCharacter& c : scan.characters) {
        if (!context.glyphs.Of(c.font, c.character).present
            && missing.insert({c.character, c.font}).second) {
            context.Add(Rule::MissingGlyph, row, slot,
                        context.texts.MissingGlyph(c.character, context.glyphs.Name(c.font)));
        }
    }
    const TextOverrun overrun =
        MeasureOverrun(context.glyphs, scan, row.rows, row.columns, facts.scrolls);
    if (overrun.right > 0) {
        context.Add(Rule::TooWide, row, slot,
                    context.texts.TooWide(overrun.right, row.columns, overrun.firstRight));
    }
    if (overrun.bottom > 0) {
        context.Add(Rule::TooTall, row, slot,
                    context.texts.TooTall(overrun.bottom, row.rows, overrun.firstBottom));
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

/*
 * Checks one rotating slot's scanned text against the current glyph fonts and the panel's size,
 * adding each warning through the context. Each scanned character's glyph is looked up, and a
 * character with no glyph is reported once per character and font. Otherwise the glyph is compared
 * with the LEDs the text stores, read through StoredLeds, which builds its lookup on the first
 * query. Then the overrun past the right edge and the bottom is measured. Last, a scrolling text
 * has its pass timed against kLongestPassMs, and a still slot in a rotation with no exposure time
 * is reported.
 */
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

// The LEDs a text stores, found by place: laid out in a grid when first
// asked for, or sorted when its rows and columns lie too far apart for one.
class StoredLeds {
  public:
    explicit StoredLeds(const std::vector<ScannedLed>& leds) : mSource(leds) {}

    // -1 where the text stores no LED, else whether the LED is lit. The
    // last record of a place is the one that counts.
    int At(int row, int column)
    {
        // The lookup is built only on the first query, so a slot whose characters all lack a glyph
        // never builds it.
        if (!mBuilt) {
            Build();
        }
        if (!mSparse) {
            if (row < mTop || row >= mTop + mRows || column < mLeft || column >= mLeft + mColumns) {
                return -1;
            }
            return mGrid[static_cast<std::size_t>(row - mTop) * static_cast<std::size_t>(mColumns)
                         + static_cast<std::size_t>(column - mLeft)];
        }
        // Places are ordered by row, then column, and lit plays no part. upper_bound lands past
        // every record of the place, so the element before it is the place's last record.
        const ScannedLed wanted{row, column, false};
        auto it = std::upper_bound(mSorted.begin(), mSorted.end(), wanted, Before);
        if (it == mSorted.begin() || (it - 1)->row != row || (it - 1)->column != column) {
            return -1;
        }
        return (it - 1)->lit ? 1 : 0;
    }

  private:
    static bool Before(const ScannedLed& a, const ScannedLed& b) noexcept
    {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    }

    void Build()
    {
        mBuilt = true;
        if (mSource.empty()) {
            return;
        }
        // The bounds start from the first LED, so min and max need no sentinel values.
        int bottom = mSource.front().row;
        int right = mSource.front().column;
        mTop = bottom;
        mLeft = right;
        for (const ScannedLed& led : mSource) {
            mTop = std::min(mTop, led.row);
            bottom = std::max(bottom, led.row);
            mLeft = std::min(mLeft, led.column);
            right = std::max(right, led.column);
        }
        // The area is computed in long long so that a wide spread of rows and columns cannot
        // overflow int.
        const long long area = (static_cast<long long>(bottom) - mTop + 1)
                               * (static_cast<long long>(right) - mLeft + 1);
        // Example: 10 LEDs spread over rows 0..99 and columns 0..99 give an area of 10000, above
        // 4*10+4096 = 4136, so they are sorted. 100 LEDs in an 8 by 100 block give 800 and get a
        // grid.
        if (area > 4 * static_cast<long long>(mSource.size()) + 4096) {
            mSparse = true;
            mSorted = mSource;
            // stable_sort keeps records of the same place in input order, so At's last-record rule
            // matches the grid, where later writes overwrite earlier ones. Example: (2,3,lit) then
            // (2,3,unlit) gives 0.
            std::stable_sort(mSorted.begin(), mSorted.end(), Before);
            return;
        }
        mRows = bottom - mTop + 1;
        mColumns = right - mLeft + 1;
        // -1 marks the places that no record fills.
        mGrid.assign(static_cast<std::size_t>(area), -1);
        for (const ScannedLed& led : mSource) {
            mGrid[static_cast<std::size_t>(led.row - mTop) * static_cast<std::size_t>(mColumns)
                  + static_cast<std::size_t>(led.column - mLeft)] = led.lit ? 1 : 0;
        }
    }

    // Only a reference is kept, so the scanned vector must outlive this object and stay unchanged.
    // In CheckSlotText, scan.leds does.
    const std::vector<ScannedLed>& mSource;
    bool mBuilt = false;
    bool mSparse = false;
    int mTop = 0;
    int mLeft = 0;
    int mRows = 0;
    int mColumns = 0;
    std::vector<signed char> mGrid;
    std::vector<ScannedLed> mSorted;
};

// Whether a typed character's LEDs, where the text stores them, are not the
// ones its glyph gives now: the font changed after it was typed.
bool DiffersFromGlyph(const ScannedCharacter& c, const GlyphMetrics::Glyph& glyph, StoredLeds& leds)
{
    // Each drawn line is one row below the character's top, and each of its characters is one
    // column right of its left.
    for (std::size_t r = 0; r < glyph.drawn.size(); ++r) {
        const std::string& line = glyph.drawn[r];
        for (std::size_t x = 0; x < line.size(); ++x) {
            // A space is a place the glyph does not cover, so it is never compared.
            if (line[x] == ' ') {
                continue;
            }
            const int stored = leds.At(c.row + static_cast<int>(r), c.column + static_cast<int>(x));
            // Places the text stores no LED for (-1) are skipped. Example: glyph '#' over a stored
            // 0 is a difference, and so is any other non-space character over a stored 1.
            if (stored >= 0 && (stored == 1) != (line[x] == '#')) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void CheckSlotText(const Context& context, const CheckedRow& row, int slot, const ContentScan& scan,
                   const SlotFacts& facts)
{
    // These sets hold one entry per (character, font) pair, so a slot reports each pair at most
    // once per kind.
    std::set<std::pair<unsigned char, TTipoFonte>> missing;
    std::set<std::pair<unsigned char, TTipoFonte>> changed;
    StoredLeds leds(scan.leds);
    for (const ScannedCharacter& c : scan.characters) {
        const GlyphMetrics::Glyph& glyph = context.glyphs.Of(c.font, c.character);
        if (!glyph.present) {
            if (missing.insert({c.character, c.font}).second) {
                context.Add(Rule::MissingGlyph, row, slot,
                            context.texts.MissingGlyph(c.character, context.glyphs.Name(c.font)));
            }
            continue;
        }
        // An already reported pair is checked first, which spares a second scan of its LEDs.
        if (!changed.count({c.character, c.font}) && DiffersFromGlyph(c, glyph, leds)) {
            changed.insert({c.character, c.font});
            context.Add(Rule::MissingGlyph, row, slot,
                        context.texts.ChangedGlyph(c.character, context.glyphs.Name(c.font)));
        }
    }
    // Whether the text scrolls goes into the measurement along with the panel's rows and columns.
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
        // The pass time depends only on the last lit column. The report gives lastLitColumn + 1 as
        // the column count, along with the step time and the limit.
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

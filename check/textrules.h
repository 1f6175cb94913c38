#pragma once

#include "checkedrow.h"
#include "contentscan.h"

namespace checkrules {

struct SlotFacts {
    bool scrolls;        // the file moves the text sideways
    int slotsWithText;   // of the row, for the rotation
    int exposureSeconds; // of this slot
};

// The warnings of one rotating slot's text: characters the panel cuts at
// its right edge or its bottom, characters without a glyph, a scrolling
// pass longer than a minute, an exposure time that never lets it go.
void CheckSlotText(const Context& context, const CheckedRow& row, int slot, const ContentScan& scan,
                   const SlotFacts& facts);

} // namespace checkrules

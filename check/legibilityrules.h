#pragma once

#include "checkedrow.h"
#include "contentscan.h"

namespace checkrules {

// A line of text much lower than the part of the panel it has to itself,
// where a font at least five rows taller would show the same characters:
// without scrolling when the line stands still, at all when it scrolls.
void CheckLegibility(const Context& context, const CheckedRow& row, int slot,
                     const ContentScan& scan, bool scrolls);

} // namespace checkrules

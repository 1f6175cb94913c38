#pragma once

#include <string>
#include <vector>

#include "checkedrow.h"

namespace checkrules {

// The rules the export enforces before it writes a byte, with its own
// limits: every panel sized by a destination within what the header holds,
// every row at its panel's size, every integer of every block within its
// field, every departure-time font with its digits and colon, and some
// destination at all. `missingColumns` are those the project file lacks.
void CheckExport(const Context& context, const std::vector<CheckedRow>& rows,
                 const std::vector<PanelPosition>& positions,
                 const std::vector<std::string>& missingColumns);

} // namespace checkrules

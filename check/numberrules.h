#pragma once

#include <vector>

#include "checkedrow.h"

namespace checkrules {

// The rules between the rows of one kind: numbers the controller cannot
// reach, panels left dark, numbers empty everywhere, front labels shared.
// `first` is the position whose panel record the export creates first: the
// file's header counts the numbers of that one alone.
void CheckNumbers(const Context& context, const std::vector<CheckedRow>& rows, bool extra,
                  PanelPosition first);

} // namespace checkrules

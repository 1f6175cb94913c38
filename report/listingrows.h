#pragma once

#include <QString>
#include <array>
#include <vector>

#include "panelposition.h"

namespace store {
class MemTable;
}

namespace listing {

// One number of the label table as the listing prints it.
struct ListingRow {
    QString number;
    std::array<QString, store::kPanelPositionCount> labels; // by position order
    // A row whose labels are all blank is left out, but it still counts for
    // the stripes, so the stripe colour is fixed here and not when painting.
    bool printed = false;
    bool silver = false;
};

// The label table's visible rows (its current kind) in its order, read
// without moving its cursor. A closed table gives none.
std::vector<ListingRow> ReadListingRows(const store::MemTable& labels);

} // namespace listing

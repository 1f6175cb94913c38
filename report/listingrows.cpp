/*
 * Copies each row of the label table into a ListingRow of display strings, reading rows by index
 * so the table's cursor stays where it is. The label columns are looked up once and kept by panel
 * order, so row.labels follows position order rather than the table's column order.
 */
#include "listingrows.h"

#include <string>

#include "memtable.h"
#include "qtext.h"

namespace listing {

namespace {

// Text and 32-bit integers become strings; any other alternative gives an empty string.
QString TextOf(const store::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        return ToQString(*text);
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return QString::number(*number);
    }
    return {};
}

} // namespace

std::vector<ListingRow> ReadListingRows(const store::MemTable& labels)
{
    std::vector<ListingRow> rows;
    if (!labels.IsOpen()) {
        return rows;
    }
    const int numberField = labels.RequireField("NRO_DESTINO");
    std::array<int, store::kPanelPositionCount> labelFields{};
    for (PanelPosition position : store::AllPanelPositions()) {
        // PanelOrder counts from 1, so the position of order 1 fills slot 0.
        labelFields[static_cast<std::size_t>(store::PanelOrder(position) - 1)] =
            labels.RequireField(store::LabelColumnOfPanel(store::PanelNumber(position)));
    }
    for (int i = 0; i < labels.RecordCount(); ++i) {
        const store::MemTable::Values& values = labels.RowAt(i);
        ListingRow row;
        row.number = TextOf(values[static_cast<std::size_t>(numberField)]);
        for (std::size_t k = 0; k < labelFields.size(); ++k) {
            row.labels[k] = TextOf(values[static_cast<std::size_t>(labelFields[k])]);
            // A label made only of spaces does not mark the row as printed.
            if (!row.labels[k].trimmed().isEmpty()) {
                row.printed = true;
            }
        }
        row.silver = i % 2 == 0; // the row counter starts at 1: odd rows are silver
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace listing

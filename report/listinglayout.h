#pragma once

#include <QString>
#include <array>
#include <vector>

#include "panelposition.h"

// Where the listing's columns stand across a band, in the report's units
// (1/96 inch), and the fixed texts the listing prints.
namespace listing {

// The printable width of an A4 landscape page with 10 mm margins.
inline constexpr int kBandWidth = 1047;
inline constexpr int kNumberColumnWidth = 80;
inline constexpr int kColumnGap = 2;

// One flag per position, in the order of AllPanelPositions(): true when the
// project has that panel.
using PositionFlags = std::array<bool, store::kPanelPositionCount>;

struct ListingColumn {
    PanelPosition position;
    int left;
    int width;
};

// The columns of the present positions in the fixed order, after the number
// column; all share the width left over, each 2 units after the previous.
std::vector<ListingColumn> LayoutColumns(const PositionFlags& present, int bandWidth = kBandWidth);

// "Frontal (1)", "Lateral (2 e 5)", ...: the column header of a position.
QString ColumnCaption(PanelPosition position);

// "Página: 002/015"; numbers of four digits and more keep them all.
QString PageNumberText(int page, int total);

QString ReportTitle();         // "Lista de Destinos"
QString NumberColumnCaption(); // "Nº Destino"

} // namespace listing

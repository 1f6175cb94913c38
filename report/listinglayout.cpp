/*
 * Places the listing's columns across a band and supplies the fixed texts the listing prints.
 * LayoutColumns counts the present positions, splits the width after the number column equally
 * among them and walks the positions in their fixed order to assign each a left edge. The caption
 * and page-number helpers only format strings.
 */
#include "listinglayout.h"

namespace listing {

std::vector<ListingColumn> LayoutColumns(const PositionFlags& present, int bandWidth)
{
    int count = 0;
    for (bool flag : present) {
        count += flag ? 1 : 0;
    }
    std::vector<ListingColumn> columns;
    // With no position present the result is empty, which also keeps the division below away from
    // zero.
    if (count == 0) {
        return columns;
    }
    // Integer division drops the remainder: with 3 columns, (1047 - 80) / 3 = 322, lefts 80, 404,
    // 728, so the last ends at 1050.
    const int width = (bandWidth - kNumberColumnWidth) / count;
    int left = kNumberColumnWidth;
    for (PanelPosition position : store::AllPanelPositions()) {
        // The flags are indexed by PanelOrder minus one, so PanelOrder is 1-based.
        if (!present[static_cast<std::size_t>(store::PanelOrder(position) - 1)]) {
            continue;
        }
        columns.push_back({position, left, width});
        left += width + kColumnGap;
    }
    return columns;
}

QString ColumnCaption(PanelPosition position)
{
    switch (position) {
    case PanelPosition::F:
        return QStringLiteral("Frontal (1)");
    case PanelPosition::L:
        return QStringLiteral("Lateral (2 e 5)");
    case PanelPosition::T:
        return QStringLiteral("Traseiro (3)");
    case PanelPosition::A:
        return QStringLiteral("Auxiliar (4)");
    case PanelPosition::LA1:
        return QStringLiteral("Lateral Aux. 1 (6 e 7)");
    case PanelPosition::LA2:
        return QStringLiteral("Lateral Aux. 2 (8 e 9)");
    case PanelPosition::LA3:
        return QStringLiteral("Lateral Aux. 3 (10 e 11)");
    case PanelPosition::LA4:
        return QStringLiteral("Lateral Aux. 4 (12 e 13)");
    case PanelPosition::I1:
        return QStringLiteral("Interno 1 (14)");
    case PanelPosition::I2:
        return QStringLiteral("Interno 2 (15)");
    case PanelPosition::I3:
        return QStringLiteral("Interno 3 (16)");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

QString PageNumberText(int page, int total)
{
    auto padded = [](int number) {
        return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    };
    return QStringLiteral("Página: ") + padded(page) + QLatin1Char('/') + padded(total);
}

QString ReportTitle()
{
    return QStringLiteral("Lista de Destinos");
}

QString NumberColumnCaption()
{
    return QStringLiteral("Nº Destino");
}

} // namespace listing

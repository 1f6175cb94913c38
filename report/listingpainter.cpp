#include "listingpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace listing {

namespace {

constexpr double kUnitsPerMm = 96.0 / 25.4;
constexpr double kPageHeaderHeight = 13.5 * kUnitsPerMm;
constexpr double kColumnHeaderHeight = 8.5 * kUnitsPerMm;
constexpr double kDetailHeight = 6.35 * kUnitsPerMm;
constexpr double kPageFooterHeight = 8.5 * kUnitsPerMm;
constexpr double kBodyHeight = (210.0 - 20.0) * kUnitsPerMm;
constexpr double kPadding = 2.0;
// Captions and labels too long for their cell shrink down to this size
// before they are cut, so a crowded listing stays readable.
constexpr double kSmallestPointSize = 6.0;
// The front's picture takes at most this share of its cell.
constexpr double kPictureShare = 0.6;
const QColor kSilver(192, 192, 192);

// Point sizes are the device's; on a page drawn smaller than life (a smaller
// paper, a picture) the type shrinks with the page by this factor.
double FontFactor(const QPainter& painter, double scale)
{
    return scale * 96.0 / painter.device()->logicalDpiY();
}

QFont ArialFont(double factor, double pointSize, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize * factor);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QRectF Scaled(double scale, double left, double top, double width, double height)
{
    return QRectF(left * scale, top * scale, width * scale, height * scale);
}

void HorizontalLine(QPainter& painter, double scale, double y)
{
    painter.setPen(QPen(Qt::black, scale));
    painter.drawLine(QPointF(0, y * scale), QPointF(kBandWidth * scale, y * scale));
}

constexpr int kWrap = Qt::AlignLeft | Qt::TextWordWrap;

bool Fits(const QPainter& painter, const QRectF& cell, const QFont& font, const QString& text)
{
    const QRectF needed = QFontMetricsF(font, painter.device()).boundingRect(cell, kWrap, text);
    return needed.height() <= cell.height() && needed.width() <= cell.width();
}

// The font made smaller, half a point at a time, until the word-wrapped
// text fits the cell or the smallest size is reached.
QFont FittedFont(const QPainter& painter, double factor, const QRectF& cell, QFont font,
                 const QString& text)
{
    while (!Fits(painter, cell, font, text)
           && font.pointSizeF() - 0.5 * factor >= kSmallestPointSize * factor) {
        font.setPointSizeF(font.pointSizeF() - 0.5 * factor);
    }
    return font;
}

// Word-wrapped text centred on the cell's height; what does not fit even
// at the smallest size starts at the top and is cut at the cell.
void DrawCellText(QPainter& painter, const QRectF& cell, const QFont& font, const QString& text)
{
    if (text.isEmpty() || cell.width() <= 0) {
        return;
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        cell, kWrap | (Fits(painter, cell, font, text) ? Qt::AlignVCenter : Qt::AlignTop), text);
}

} // namespace

ListingPainter::ListingPainter(ListingContent content)
    : mContent(std::move(content)), mColumns(LayoutColumns(mContent.present))
{
    const std::size_t perPage = static_cast<std::size_t>(RowsPerPage());
    std::vector<int> page;
    for (std::size_t i = 0; i < mContent.rows.size(); ++i) {
        if (!mContent.rows[i].printed) {
            continue;
        }
        if (page.size() == perPage) {
            mPages.push_back(std::move(page));
            page.clear();
        }
        page.push_back(static_cast<int>(i));
    }
    // Even with no row to print, the page with its headers is printed.
    mPages.push_back(std::move(page));
}

QPageLayout ListingPainter::PageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

int ListingPainter::RowsPerPage()
{
    const double room = kBodyHeight - kPageHeaderHeight - kColumnHeaderHeight - kPageFooterHeight;
    return static_cast<int>(room / kDetailHeight);
}

bool ListingPainter::Print(QPagedPaintDevice& device,
                           const std::function<void(int)>& progress) const
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Life size, unless the chosen paper is smaller than A4: then the page
    // shrinks to fit rather than lose its right side.
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double scale = std::min(
        {device.logicalDpiX() / 96.0, paper.width() / kBandWidth, paper.height() / kBodyHeight});
    for (int page = 1; page <= PageCount(); ++page) {
        if (page > 1) {
            device.newPage();
        }
        PaintPage(painter, scale, page);
        if (progress) {
            progress(page * 100 / PageCount());
        }
    }
    return painter.end();
}

void ListingPainter::PaintPage(QPainter& painter, double scale, int page) const
{
    painter.save();
    PaintPageHeader(painter, scale);
    PaintColumnHeader(painter, scale, kPageHeaderHeight);
    double top = kPageHeaderHeight + kColumnHeaderHeight;
    for (int index : RowsOnPage(page)) {
        PaintDetail(painter, scale, top, mContent.rows[static_cast<std::size_t>(index)]);
        top += kDetailHeight;
    }
    PaintPageFooter(painter, scale, kBodyHeight - kPageFooterHeight, page);
    painter.restore();
}

void ListingPainter::PaintPageHeader(QPainter& painter, double scale) const
{
    const double factor = FontFactor(painter, scale);
    const double line = 17.0;
    const QFont dateFont = ArialFont(factor, 10);
    const QString date = mContent.printedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    painter.setPen(Qt::black);
    painter.setFont(dateFont);
    painter.drawText(Scaled(scale, 0, 0, kBandWidth, line), Qt::AlignRight | Qt::AlignVCenter,
                     date);

    // A long project path gives way in its middle, so the file name stays.
    const QFont titleFont = ArialFont(factor, 10, true);
    const double dateWidth =
        QFontMetricsF(dateFont, painter.device()).horizontalAdvance(date) / scale;
    const double titleWidth = std::max(0.0, kBandWidth - dateWidth - 10);
    const QString title =
        QFontMetricsF(titleFont, painter.device())
            .elidedText(mContent.windowTitle, Qt::ElideMiddle, titleWidth * scale);
    painter.setFont(titleFont);
    painter.drawText(Scaled(scale, 0, 0, titleWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                     title);

    painter.setFont(ArialFont(factor, 10, false, true));
    painter.drawText(Scaled(scale, 0, line, kBandWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
                     ReportTitle());
    HorizontalLine(painter, scale, kPageHeaderHeight - 4);
}

void ListingPainter::PaintColumnHeader(QPainter& painter, double scale, double top) const
{
    const double factor = FontFactor(painter, scale);
    const double height = kColumnHeaderHeight - 6;
    std::vector<std::pair<QRectF, QString>> captions;
    captions.emplace_back(
        Scaled(scale, kPadding, top + 1, kNumberColumnWidth - 2 * kPadding, height),
        NumberColumnCaption());
    for (const ListingColumn& column : mColumns) {
        const double width =
            std::min<double>(column.width, kBandWidth - column.left) - 2 * kPadding;
        captions.emplace_back(Scaled(scale, column.left + kPadding, top + 1, width, height),
                              ColumnCaption(column.position));
    }
    // One size for the whole header: the largest at which every caption fits.
    QFont font = ArialFont(factor, 10, true);
    for (const auto& [cell, caption] : captions) {
        const QFont fitted = FittedFont(painter, factor, cell, font, caption);
        if (fitted.pointSizeF() < font.pointSizeF()) {
            font = fitted;
        }
    }
    for (const auto& [cell, caption] : captions) {
        DrawCellText(painter, cell, font, caption);
    }
    HorizontalLine(painter, scale, top + kColumnHeaderHeight - 3);
}

void ListingPainter::PaintDetail(QPainter& painter, double scale, double top,
                                 const ListingRow& row) const
{
    const double factor = FontFactor(painter, scale);
    painter.fillRect(Scaled(scale, 0, top, kBandWidth, kDetailHeight),
                     row.silver ? kSilver : QColor(Qt::white));
    painter.setPen(Qt::black);
    painter.setFont(ArialFont(factor, 10));
    painter.drawText(Scaled(scale, kPadding, top, kNumberColumnWidth - 2 * kPadding, kDetailHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, row.number);
    const QFont font = ArialFont(factor, 8);
    for (const ListingColumn& column : mColumns) {
        // With many columns the 2-unit gaps carry the last one past the
        // band's right edge; its text wraps at the edge instead of running
        // into the margin.
        const double width =
            std::min<double>(column.width, kBandWidth - column.left) - 2 * kPadding;
        const QString& label =
            row.labels[static_cast<std::size_t>(store::PanelOrder(column.position) - 1)];
        QRectF cell = Scaled(scale, column.left + kPadding, top, width, kDetailHeight);
        if (mContent.frontPicture && column.position == PanelPosition::F) {
            const QRectF room = Scaled(scale, column.left + kPadding, top + 1,
                                       width * kPictureShare, kDetailHeight - 2);
            const double used = mContent.frontPicture(painter, room, row);
            cell.setLeft(cell.left() + (used > 0 ? used + kPadding * scale : 0));
        }
        const QString text = label.trimmed();
        DrawCellText(painter, cell, FittedFont(painter, factor, cell, font, text), text);
    }
}

void ListingPainter::PaintPageFooter(QPainter& painter, double scale, double top, int page) const
{
    const double factor = FontFactor(painter, scale);
    HorizontalLine(painter, scale, top + 2);
    painter.setPen(Qt::black);
    painter.setFont(ArialFont(factor, 10));
    painter.drawText(Scaled(scale, 0, top + 6, kBandWidth, kPageFooterHeight - 6),
                     Qt::AlignRight | Qt::AlignVCenter, PageNumberText(page, PageCount()));
}

} // namespace listing

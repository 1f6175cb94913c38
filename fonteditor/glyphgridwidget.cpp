/*
 * Holds the glyph as rows of '#' and '.', paints one square per cell with lit cells drawn as discs
 * and the last column in the spacing colour, and overlays the cap-height and baseline guides. Show
 * replaces the rows and guides and resizes the widget. The mouse handlers change mRows in place
 * during a left-button press and drag, and they hand the rows to OnStroke once, on release.
 */
#include "glyphgridwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

const QColor kLit(255, 200, 0);
const QColor kDark(40, 40, 40);
const QColor kSpacing(70, 70, 90); // the blank column after the glyph
const QColor kBaseline(230, 40, 40);
const QColor kCapHeight(40, 170, 255);

} // namespace

GlyphGridWidget::GlyphGridWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    Resize();
}

void GlyphGridWidget::Show(const std::vector<std::string>& rows, int height, int capTopRow,
                           int baselineRow)
{
    mRows = rows;
    mHeight = height;
    mCapTop = capTopRow;
    mBaseline = baselineRow;
    // Makes the row count equal `height`; Resize and paintEvent work from mRows.
    mRows.resize(static_cast<size_t>(height));
    Resize();
    update();
}

void GlyphGridWidget::SetCellSize(int pixels)
{
    // At least 2 pixels per cell, which also keeps CellAt's divisions away from zero.
    mCell = std::max(pixels, 2);
    Resize();
    update();
}

void GlyphGridWidget::Resize()
{
    const int width = mRows.empty() ? 0 : static_cast<int>(mRows.front().size());
    // The extra pixel holds the right and bottom border lines. An empty glyph still gets one cell,
    // and the width comes from the first row.
    setFixedSize(std::max(width, 1) * mCell + 1, std::max(mHeight, 1) * mCell + 1);
}

QPoint GlyphGridWidget::CellCentre(int row, int column) const
{
    // Turns 1-based coordinates into pixels: with 16-pixel cells, (1, 1) gives (8, 8) and (2, 3)
    // gives (40, 24).
    return QPoint((column - 1) * mCell + mCell / 2, (row - 1) * mCell + mCell / 2);
}

bool GlyphGridWidget::CellAt(const QPoint& point, int& row, int& column) const
{
    // Negative points are turned away first because integer division rounds toward zero: -5 / 16
    // would give cell 0.
    if (point.x() < 0 || point.y() < 0 || mRows.empty()) {
        return false;
    }
    row = point.y() / mCell;
    column = point.x() / mCell;
    return row < static_cast<int>(mRows.size())
           && column < static_cast<int>(mRows[static_cast<size_t>(row)].size());
}

void GlyphGridWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const int width = mRows.empty() ? 0 : static_cast<int>(mRows.front().size());
    for (int r = 0; r < static_cast<int>(mRows.size()); ++r) {
        for (int c = 0; c < width; ++c) {
            const QRect square(c * mCell, r * mCell, mCell, mCell);
            // The last column is the blank spacing column that follows the glyph.
            p.fillRect(square, c == width - 1 ? kSpacing : kDark);
            if (mRows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#') {
                p.setPen(Qt::NoPen);
                p.setBrush(kLit);
                p.setRenderHint(QPainter::Antialiasing);
                p.drawEllipse(square.adjusted(2, 2, -2, -2));
                p.setRenderHint(QPainter::Antialiasing, false);
            }
            p.setPen(QColor(90, 90, 90));
            p.setBrush(Qt::NoBrush);
            p.drawRect(square);
        }
    }
    // The guides run across the whole glyph, on the edges of their rows.
    const int right = width * mCell;
    // A guide row of 0 or below draws nothing. The cap-height line lies on the top edge of its
    // 1-based row, and the baseline on the bottom edge of its row: with 16-pixel cells, baseline
    // row 7 draws at y = 112.
    if (mCapTop > 0) {
        p.setPen(QPen(kCapHeight, 2, Qt::DashLine));
        p.drawLine(0, (mCapTop - 1) * mCell, right, (mCapTop - 1) * mCell);
    }
    if (mBaseline > 0) {
        p.setPen(QPen(kBaseline, 2));
        p.drawLine(0, mBaseline * mCell, right, mBaseline * mCell);
    }
}

void GlyphGridWidget::mousePressEvent(QMouseEvent* event)
{
    int row = 0;
    int column = 0;
    if (event->button() != Qt::LeftButton || !CellAt(event->position().toPoint(), row, column)) {
        return;
    }
    char& cell = mRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    // The ink is the opposite of the pressed cell's state and is kept for the whole drag, so every
    // cell passed over takes the same state.
    mInk = cell == '#' ? '.' : '#';
    cell = mInk;
    mDrawing = true;
    // Set on every press, so each stroke that starts inside the grid is reported.
    mChanged = true;
    update();
}

void GlyphGridWidget::mouseMoveEvent(QMouseEvent* event)
{
    int row = 0;
    int column = 0;
    if (!mDrawing || !CellAt(event->position().toPoint(), row, column)) {
        return;
    }
    char& cell = mRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
    // Only redraws when the cell actually changes.
    if (cell != mInk) {
        cell = mInk;
        update();
    }
}

void GlyphGridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mDrawing || event->button() != Qt::LeftButton) {
        return;
    }
    // The release point counts as a last cell of the stroke.
    mouseMoveEvent(event);
    mDrawing = false;
    if (mChanged && OnStroke) {
        // Cleared before the call, because OnStroke may replace the rows through Show.
        mChanged = false;
        OnStroke(mRows);
    }
}

/*
 * Lays out PrintableCharacters() in rows of kColumns cells, and draws each character's label, its
 * glyph from the document and its marks. It repaints when the document reports a change to the
 * font on show or a reload. List index i sits at column i % kColumns and row i / kColumns.
 * CellRect, IndexAt and CellCentre convert between an index, a cell and a point. A left click sets
 * mCurrent and calls OnChoose, and the tooltip explains the marks.
 */
#include "repertoirewidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "fonteditdocument.h"
#include "qtext.h"

namespace {

const std::vector<unsigned char>& Codes()
{
    return PrintableCharacters();
}

} // namespace

RepertoireWidget::RepertoireWidget(FontEditDocument& document, QWidget* parent)
    : QWidget(parent), mDocument(document)
{
    // The row count is rounded up: a list of 190 codes in 24 columns gives (190 + 23) / 24 = 8
    // rows.
    const int rows = (static_cast<int>(Codes().size()) + kColumns - 1) / kColumns;
    setFixedSize(kColumns * kCellWidth + 1, rows * kCellHeight + 1);
    connect(&mDocument, &FontEditDocument::GlyphChanged, this,
            [this](TTipoFonte font, unsigned char) {
                // A change to another font leaves this view as it is.
                if (font == mFont) {
                    update();
                }
            });
    connect(&mDocument, &FontEditDocument::Reloaded, this, [this] { update(); });
}

void RepertoireWidget::SetFont(TTipoFonte font)
{
    mFont = font;
    update();
}

void RepertoireWidget::SetCurrent(unsigned char code)
{
    mCurrent = code;
    update();
}

QRect RepertoireWidget::CellRect(int index) const
{
    return QRect((index % kColumns) * kCellWidth, (index / kColumns) * kCellHeight, kCellWidth,
                 kCellHeight);
}

QPoint RepertoireWidget::CellCentre(unsigned char code) const
{
    const auto& codes = Codes();
    const auto it = std::find(codes.begin(), codes.end(), code);
    // A code missing from the list gives (-1, -1), which paintEvent takes as no cell to highlight.
    return it == codes.end() ? QPoint(-1, -1)
                             : CellRect(static_cast<int>(it - codes.begin())).center();
}

int RepertoireWidget::IndexAt(const QPoint& point) const
{
    if (point.x() < 0 || point.y() < 0) {
        return -1;
    }
    // A column past the last one is refused on its own test, because its index alone could land on
    // a valid cell of a later row. An index past the end of a short last row also gives -1.
    const int column = point.x() / kCellWidth;
    const int index = (point.y() / kCellHeight) * kColumns + column;
    return column < kColumns && index < static_cast<int>(Codes().size()) ? index : -1;
}

void RepertoireWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    FontGlyphs* loaded = nullptr;
    try {
        // Glyphs may read the font file and throw; the cells are then left blank.
        loaded = &mDocument.Glyphs(mFont);
    } catch (const std::exception&) {
        return; // the window says why the font could not be read
    }
    FontGlyphs& glyphs = *loaded;
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    const auto& codes = Codes();
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        const unsigned char code = codes[static_cast<size_t>(i)];
        const QRect cell = CellRect(i);
        const bool present = glyphs.Has(code);
        if (!present) {
            p.fillRect(cell, QColor(255, 210, 210));
        }
        p.setPen(palette().text().color());
        p.drawText(cell.adjusted(2, 0, -2, 0).topLeft() + QPoint(0, 12),
                   ToQString(std::string(1, static_cast<char>(code))));
        if (mDocument.Edited(mFont, code)) {
            p.drawText(cell.topRight() + QPoint(-8, 12), QStringLiteral("*"));
        }
        if (present) {
            const GlyphPicture picture = glyphs.Picture(code);
            const int height = std::max(picture.Height(), 1);
            const int width = std::max(picture.Width(), 1);
            // The LED size fits the glyph into 22 pixels each way, with at least 1: 8 rows by 6
            // columns give min(2, 3) = 2. The origin centres the glyph across the cell, under the
            // label.
            const int led = std::max(1, std::min(22 / height, 22 / width));
            const QPoint origin(cell.left() + (kCellWidth - width * led) / 2, cell.top() + 14);
            for (int r = 0; r < picture.Height(); ++r) {
                for (int c = 0; c < picture.Width(); ++c) {
                    if (picture.Lit(r, c)) {
                        p.fillRect(origin.x() + c * led, origin.y() + r * led, led, led, Qt::black);
                    }
                }
            }
        }
        if (present && glyphs.DiffersFromBuiltIn(code)) {
            const QPoint corner = cell.bottomRight();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 90, 230));
            p.drawPolygon(QPolygon({corner, corner - QPoint(8, 0), corner - QPoint(0, 8)}));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QColor(200, 200, 200));
        p.drawRect(cell);
    }
    const QPoint chosen = CellCentre(mCurrent);
    if (chosen.x() >= 0) {
        p.setPen(QPen(palette().highlight().color(), 2));
        // IndexAt turns the chosen cell's centre back into its index.
        p.drawRect(CellRect(IndexAt(chosen)).adjusted(1, 1, -1, -1));
    }
}

void RepertoireWidget::mousePressEvent(QMouseEvent* event)
{
    const int index = IndexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0) {
        return;
    }
    SetCurrent(Codes()[static_cast<size_t>(index)]);
    if (OnChoose) {
        OnChoose(mCurrent);
    }
}

bool RepertoireWidget::event(QEvent* event)
{
    // The hint says what the marks of the character under the pointer mean.
    if (event->type() == QEvent::ToolTip) {
        // The cast is valid because Qt delivers ToolTip events as QHelpEvent.
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = IndexAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            return true;
        }
        const unsigned char code = Codes()[static_cast<size_t>(index)];
        // Loaded does not read the file, whereas HasGlyph and DiffersFromBuiltIn would through
        // Glyphs. An unread or unreadable font shows no tip, and returning true still marks the
        // event as handled.
        if (!mDocument.Loaded(mFont)) {
            return true;
        }
        QString tip = QStringLiteral("%1 (%2)")
                          .arg(ToQString(std::string(1, static_cast<char>(code))))
                          .arg(static_cast<int>(code));
        if (!mDocument.HasGlyph(mFont, code)) {
            tip += QStringLiteral(" — ") + KeyText("SEM_GLIFO_FONTES");
        } else if (mDocument.DiffersFromBuiltIn(mFont, code)) {
            tip += QStringLiteral(" — ") + KeyText("DIFERENTE_FONTES");
        }
        QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

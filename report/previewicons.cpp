/*
 * Draws each preview tool-bar icon with QPainter onto a transparent 32 x 32 pixmap, so no image
 * files are needed. DrawPreviewIcon picks a private helper for each icon kind, and the arrow and
 * magnifier helpers serve two kinds each through a flag.
 */
#include "previewicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A closed triangle centred on y 16, with its tip at x 24 when it points right and at x 8 when it
// points left.
void Arrow(QPainter& painter, bool pointsRight)
{
    QPainterPath path;
    if (pointsRight) {
        path.moveTo(10, 6);
        path.lineTo(24, 16);
        path.lineTo(10, 26);
    } else {
        path.moveTo(22, 6);
        path.lineTo(8, 16);
        path.lineTo(22, 26);
    }
    path.closeSubpath();
    painter.fillPath(path, QColor(30, 90, 170));
}

// A dark ring from 4 to 22 with a handle to the lower right. A blue bar across the ring's centre
// at 13 makes the minus sign, and the vertical bar turns it into a plus.
void Magnifier(QPainter& painter, bool plus)
{
    painter.setPen(QPen(QColor(40, 40, 40), 3));
    painter.drawEllipse(QRectF(4, 4, 18, 18));
    painter.drawLine(QPointF(19, 19), QPointF(28, 28));
    painter.setPen(QPen(QColor(30, 90, 170), 3));
    painter.drawLine(QPointF(8, 13), QPointF(18, 13));
    if (plus) {
        painter.drawLine(QPointF(13, 8), QPointF(13, 18));
    }
}

// A white page with a red band across its lower part that is wider than the page, holding bold
// white 9-pixel text.
void PdfSheet(QPainter& painter)
{
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6, 3, 20, 26));
    painter.fillRect(QRectF(3, 16, 26, 10), QColor(190, 30, 30));
    QFont font;
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(3, 16, 26, 10), Qt::AlignCenter, QStringLiteral("PDF"));
}

void Printer(QPainter& painter)
{
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 3, 14, 10));
    painter.setBrush(QColor(120, 120, 120));
    painter.drawRect(QRectF(3, 12, 26, 12));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 20, 14, 9));
}

} // namespace

QIcon DrawPreviewIcon(PreviewIcon icon)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case PreviewIcon::Anterior:
        Arrow(painter, false);
        break;
    case PreviewIcon::Proximo:
        Arrow(painter, true);
        break;
    case PreviewIcon::ZoomIn:
        Magnifier(painter, true);
        break;
    case PreviewIcon::ZoomOut:
        Magnifier(painter, false);
        break;
    case PreviewIcon::Salvar:
        PdfSheet(painter);
        break;
    case PreviewIcon::Imprimir:
        Printer(painter);
        break;
    }
    // The painter is ended before the pixmap is turned into the icon, because until then it is
    // still painting on it.
    painter.end();
    return QIcon(pixmap);
}

#include "ledpaint.h"

#include <QPainter>

#include "qtext.h"

void PaintLed(QPainter& painter, const QRectF& square, const AparenciaLed& a, qreal edge)
{
    painter.fillRect(square, ToQColor(a.fundo));
    // The outline is drawn centred on the rectangle's edge: the rectangle
    // one edge smaller keeps it inside the square.
    const QRectF inner = square.adjusted(0, 0, -edge, -edge);
    if (a.acesa) {
        painter.setPen(QPen(ToQColor(a.fundo), edge));
        painter.setBrush(ToQColor(a.corLed));
        painter.drawEllipse(inner);
    }
    if (a.grade) {
        painter.setPen(QPen(ToQColor(a.corGrade), edge));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inner);
    }
}

void PaintLitLeds(QPainter& painter, const QVector<QPointF>& centres, TCor corLed, qreal side,
                  qreal edge)
{
    // The edge is drawn centred on the inscribed circle: half of it lies
    // inside, on each side, and the square's last edge-wide strip is outside.
    const qreal diameter = side - 2 * edge;
    painter.setPen(QPen(ToQColor(corLed), diameter, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoints(centres.constData(), static_cast<int>(centres.size()));
}

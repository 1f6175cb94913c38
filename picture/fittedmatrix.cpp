#include "fittedmatrix.h"

#include <QPainter>
#include <algorithm>
#include <map>

#include "flexled.h"
#include "ledpaint.h"
#include "matrixpicture.h"
#include "qtext.h"

// Draws a TFlexLed scaled to fit a rectangle. It fills the background once, collects the centre of
// every lit LED grouped by colour, draws each group in one PaintLitLeds call, and then adds the
// overlays, all under a single translate, scale and clip. The painter's state is saved and
// restored around the drawing, so the caller's transform is left unchanged.
QRectF PaintFittedMatrix(QPainter& painter, TFlexLed& matriz, const QRectF& room)
{
    const double width = matriz.Largura();
    const double height = matriz.Altura();
    // An empty matrix or room paints nothing and gives a zero-size rectangle at the room's
    // top-left corner.
    if (width <= 0 || height <= 0 || room.width() <= 0 || room.height() <= 0) {
        return QRectF(room.topLeft(), QSizeF(0, 0));
    }
    // A 400×100 matrix in an 800×600 room gives scale min(2, 6) = 2. The target is 800×200, placed
    // (600 − 200) / 2 = 200 below the room's top.
    const double scale = std::min(room.width() / width, room.height() / height);
    const QRectF target(room.left(), room.top() + (room.height() - height * scale) / 2,
                        width * scale, height * scale);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRectF(0, 0, width, height));
    // The background once, then the lit LEDs as dots, a batch per colour.
    painter.fillRect(QRectF(0, 0, width, height), ToQColor(matriz.CorFundo()));
    const int s = matriz.TamanhoLed();
    std::map<TCor, QVector<QPointF>> lit;
    matriz.Pintar([&](const AparenciaLed& a) {
        // Only lit LEDs whose square starts inside the matrix are kept.
        if (a.acesa && a.quadrado.esquerda >= 0 && a.quadrado.esquerda < width
            && a.quadrado.topo >= 0 && a.quadrado.topo < height) {
            // The centre of the disc PaintLed draws inside the square.
            lit[a.corLed].append(
                QPointF(a.quadrado.esquerda + (s - 1) / 2.0, a.quadrado.topo + (s - 1) / 2.0));
        }
    });
    for (const auto& [cor, centres] : lit) {
        PaintLitLeds(painter, centres, cor, s, 1);
    }
    // Overlays go on top of the LEDs, in the same scaled coordinates.
    MatrixPicture::PaintOverlays(painter, matriz);
    painter.restore();
    return target;
}

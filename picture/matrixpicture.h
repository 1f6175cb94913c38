#pragma once

#include <QImage>
#include <QRect>
#include <vector>

#include "ledpicturecache.h"

class QPainter;
class TFlexLed;

// A TFlexLed drawn as the designer draws it: one square of LED size per
// cell, the LEDs round on their background, then the overlays (division
// line, departure-time box, text cursor). It keeps the picture between
// calls, so a repaint redraws only the area asked for.
class MatrixPicture final {
  public:
    // Brings the cells of `area` (in the matrix's pixels) up to date and
    // returns the whole picture, sized as the control.
    const QImage& Render(TFlexLed& matriz, const QRect& area);
    const QImage& Render(TFlexLed& matriz);
    const QImage& Image() const noexcept { return mQuadro; }

    // The lines the matrix draws over its cells, at the painter's origin.
    static void PaintOverlays(QPainter& painter, const TFlexLed& matriz);
    // Where those lines lie.
    static QRect OverlayArea(const TFlexLed& matriz);

  private:
    LedPictureCache mFiguras;
    QImage mQuadro;                      // the cells as last drawn
    std::vector<const QImage*> mLugares; // picture of each grid place being drawn
};

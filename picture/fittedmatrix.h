#pragma once

#include <QRectF>

class QPainter;
class TFlexLed;

// Draws a matrix as large as fits in `room`, keeping its shape, at the
// room's left and centred on its height: every LED as the designer draws
// it, scaled, so a printer or a PDF gets shapes and not a blurred bitmap.
// Returns where it went.
QRectF PaintFittedMatrix(QPainter& painter, TFlexLed& matriz, const QRectF& room);

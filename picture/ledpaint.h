#pragma once

#include <QRectF>

#include "aparencialed.h"

class QPainter;

// How the designer draws one LED cell, on any painter and at any size: the
// square filled with the background, a lit LED as a disc inscribed in it and
// edged in the background colour so that neighbours never touch, then the
// grid's outline. `edge` is that edge's width in the painter's units: one
// pixel on screen.
void PaintLed(QPainter& painter, const QRectF& square, const AparenciaLed& aparencia, qreal edge);

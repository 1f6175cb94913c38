#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

#include "aparencialed.h"

class QPainter;

// How the designer draws one LED cell, on any painter and at any size: the
// square filled with the background, a lit LED as a disc inscribed in it and
// edged in the background colour so that neighbours never touch, then the
// grid's outline. `edge` is that edge's width in the painter's units: one
// pixel on screen.
void PaintLed(QPainter& painter, const QRectF& square, const AparenciaLed& aparencia, qreal edge);

// The same lit LEDs for a printer or a PDF file, where thousands of them
// must stay small: each disc as one round dot, centred in its square and as
// wide as the disc PaintLed leaves inside its edge. The background is the
// caller's.
void PaintLitLeds(QPainter& painter, const QVector<QPointF>& centres, TCor corLed, qreal side,
                  qreal edge);

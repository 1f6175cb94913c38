#pragma once

#include <QPixmap>

// The three language flags, drawn at any size: 0 Brazil (Portuguese),
// 1 Spain (Spanish), 2 United States (English).
QPixmap DesenharBandeira(int idioma, const QSize& tamanho);

// The step-1 banner: the product's name lit in amber LEDs over a navy
// gradient.
QPixmap DesenharFaixa(const QSize& tamanho);

#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Flat vector drawings of bus views. Each view is drawn inside a body
// rectangle; the signs are placed by the caller, so that they land exactly
// where the panel picker puts its hotspots.

struct Pintura {
    QColor corpo;   // body
    QColor faixa;   // stripe along the skirt
    QColor detalhe; // roof, bumpers
};

void DesenharFundo(QPainter& p, const QSize& tamanho);
void DesenharChao(QPainter& p, double y, double x0, double x1);

// An LED sign: a dark housing with a few amber LEDs lit.
void DesenharLetreiro(QPainter& p, const QRectF& caixa, const char* texto);

// A side view. `frenteDireita` puts the windscreen on the right. `janelas`
// is the top and bottom of the window band; `andares` 2 draws a
// double-decker.
struct VistaLateral {
    QRectF corpo;
    bool frenteDireita = true;
    double janelaTopo = 0, janelaBase = 0;
    int andares = 1;
    bool rodoviario = false;
};
void DesenharLateral(QPainter& p, const VistaLateral& v, const Pintura& cor);

struct VistaFrontal {
    QRectF corpo;
    double parabrisaTopo = 0, parabrisaBase = 0; // the (lower) windscreen
    int andares = 1;
    double parabrisaSuperiorTopo = 0, parabrisaSuperiorBase = 0; // double-deckers
    bool espelhos = true;
};
void DesenharFrente(QPainter& p, const VistaFrontal& v, const Pintura& cor);

void DesenharTraseira(QPainter& p, const QRectF& corpo, double janelaTopo, double janelaBase,
                      const Pintura& cor);

// Seen from above, front on the right.
void DesenharPlanta(QPainter& p, const QRectF& corpo, const Pintura& cor, bool rodoviario);

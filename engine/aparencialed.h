#pragma once

#include "flexledtipos.h"

class TLed;

// How one cell is drawn: the background square filled with `fundo`, then,
// when lit, an ellipse inscribed in `quadrado` filled with `corLed` and
// outlined with `fundo`, then, with the grid on, the outline of `grade`.
struct AparenciaLed {
    const TLed* led = nullptr;
    Retangulo quadrado;  // the drawn square
    Retangulo areaFundo; // one pixel wider and taller
    TCor fundo = 0;
    TCor corLed = 0;
    bool acesa = false;
    bool grade = false;
    Retangulo contornoGrade; // (left, top) to (right + 1, bottom + 1)
    TCor corGrade = 0;
};

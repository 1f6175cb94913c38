#pragma once

#include <string>

#include "tipofonte.h"
#include "usertext.h"

// The digits and the colon of a departure-time font, as its font table in
// the controller file holds them: '0' to '9' each as wide as '0', then ':'.
struct GlifosHorario {
    std::string glifos;
    int largura = 0; // of each digit
    int altura = 0;
    long long colunas = 0; // ten digits and the colon
    // Why the font cannot give them (a glyph missing, a digit wider than
    // '0'); empty when it can.
    platform::UserText problema;

    // Reads them from the font file, which is first completed with the
    // built-in glyphs, as the designer completes it when it makes a matrix.
    static GlifosHorario Ler(TTipoFonte fonte);
};

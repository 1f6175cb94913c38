#pragma once

#include <vector>

#include "tipofonte.h"

// One typed character: where its glyph stands and in which font.
struct TCfgChar {
    char Caractere = 0; // Windows-1252
    int Linha = 0;      // top row of the glyph
    int Ordem = 0;      // 1-based position in the text
    int Coluna = 0;     // leftmost column
    int Largura = 0;    // advance width in columns
    int Altura = 0;     // font height in rows
    TTipoFonte Fonte = tfNenhum;
    bool Horario = false; // part of the departure-time field

    int LinhaFinal() const noexcept { return Linha + Altura - 1; }
    int ColunaFinal() const noexcept { return Coluna + Largura; }
};

// The typed characters of one matrix, in text order.
using TTextoDigitado = std::vector<TCfgChar>;

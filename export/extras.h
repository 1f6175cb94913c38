#pragma once

#include <string>

#include "ledbits.h"

#include "sentido.h"
#include "tipofonte.h"

// One extra message on one controller address. With a departure-time font
// the message carries a field where the controller draws the time.
class TExtras final {
  public:
    explicit TExtras(int numero) : Numero(numero) {}

    int Numero;
    TRolagem Sentido = tsNenhum;
    int TempoExposicao = 0;
    std::string Conteudo;
    std::string Rotulo; // Windows-1252
    // One '1' or '0' an LED: made from Conteudo when it is encoded, or
    // given by the export with Conteudo left empty.
    LedBits Bits;
    std::string Glifos;
    int QtdeRotativos = 0;
    TTipoFonte FonteHorario = tfNenhum;
    // The departure-time field: first column, top row, first column after
    // it and bottom row, counted from 1.
    int PosXInicial = 0;
    int PosYInicial = 0;
    int PosXFinal = 0;
    int PosYFinal = 0;
    int TamanhoMensagem = 0;
};

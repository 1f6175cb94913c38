#pragma once

#include <string>

#include "ledbits.h"

#include "sentido.h"

// One destination on one controller address, as the export copies it from
// the destination table. Values are kept as given; the encoder refuses the
// ones that do not fit the file instead of wrapping them.
class TDestinos final {
  public:
    explicit TDestinos(int numero) : Numero(numero) {}

    TRolagem Sentido() const noexcept { return mSentido; }
    // A destination that does not move has no scrolling area.
    void DefinirSentido(TRolagem sentido) noexcept;

    int Numero;
    std::string Rotulo; // Windows-1252
    int TempoExposicao = 0;
    int QtdeRotativos = 1;
    int PosXFinal = 0;
    int PosYFinal = 0;
    int PosXInicial = 0;
    int PosYInicial = 0;
    int TamanhoMensagem = 0;
    // The content streams of the non-empty rotating texts, one after another.
    std::string Conteudo;
    // One '1' or '0' an LED: made from Conteudo when it is encoded, or
    // given by the export with Conteudo left empty.
    LedBits Bits;

  private:
    TRolagem mSentido = tsNenhum;
};

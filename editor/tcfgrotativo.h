#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "flexledtipos.h"

// What one panel shows in one rotating slot.
class TCfgRotativo final {
  public:
    TCfgRotativo(int painel, int numero);

    // Back to the defaults; the panel and the slot number stay.
    void Reiniciar();
    bool operator==(const TCfgRotativo& o) const;

    int Numero = 0;
    std::int16_t Tempo = 2; // exposure time in seconds
    std::string Rotulo;
    TRolagem Sentido = tsNenhum;
    // The panel content stream; none until something was stored.
    std::optional<std::string> Conteudo;
    bool Vazio = true;
    int Painel = 0;
    int DivisaoNaColuna = 0;
    int NroLinhas = 0;
    TCor CorLedNaDivisao = 0;
    TCor CorLed = 0;
    int FonteHorario = 0;
    int PosXInicial = 0;
    int PosYInicial = 0;
    int PosXFinal = 0;
    int PosYFinal = 0;
};

// The direction codes of a slot as the destination table and the controller
// file store them.
int CodigoSentido(TRolagem sentido) noexcept;
TRolagem RolagemDoCodigo(int codigo) noexcept;

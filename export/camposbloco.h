#pragma once

#include <vector>

#include "textosexportacao.h"

class TDestinos;
class TExtras;

// The integers a data block holds after its label, in file order, as plain
// values: the block builders write them, and the check of a project asks of
// the same list whether each value fits, so that the two never disagree.
namespace camposbloco {

// `valor - base` goes into `largura` bytes; fields counted from 0 hold values
// counted from 1. A field that is not `gravado` is only checked: the data
// size of a destination that moves another way than scrolling.
struct CampoInteiro {
    textosexportacao::Campo campo;
    long long valor;
    int largura;
    long long base = 0;
    bool gravado = true;

    bool Cabe() const noexcept;
    // The highest value the field takes, in the terms of `valor`.
    long long Maximo() const noexcept;
};

// What a block needs of its panel.
struct Geometria {
    int endereco;
    int nroLinhas;
    int nroColunas;
};

// LED columns of the block of a destination or an extra.
long long ColunasDestino(const Geometria& painel, const TDestinos& destino) noexcept;
long long ColunasExtra(const Geometria& painel, const TExtras& extra) noexcept;

std::vector<CampoInteiro> CamposDestino(const Geometria& painel, const TDestinos& destino);
// `indiceFonte` and `alturaFonte` place the departure-time window of an
// extra that has one.
std::vector<CampoInteiro> CamposExtra(const Geometria& painel, const TExtras& extra,
                                      int indiceFonte, int alturaFonte);

} // namespace camposbloco

#pragma once

#include <memory>
#include <vector>

#include "destinos.h"
#include "extras.h"

// One controller address of the export model, with its destinations and
// extras. Records are owned and stay where they are while others are added.
class TPainel final {
  public:
    explicit TPainel(int endereco) : Endereco(endereco) {}

    // The record with that number, appended when there is none.
    TDestinos& Destino(int numero);
    TExtras& Extra(int numero);
    int QtdeDestinos() const noexcept;
    int QtdeExtras() const noexcept;
    // Highest number in use, so that a gap in the numbering loses nothing.
    int MaiorDestino() const noexcept;
    int MaiorExtra() const noexcept;
    bool Vazio() const noexcept { return Destinos.empty() && Extras.empty(); }

    int Endereco;
    int NroLinhas = 0;
    int NroColunas = 0;
    std::vector<std::unique_ptr<TDestinos>> Destinos;
    std::vector<std::unique_ptr<TExtras>> Extras;
};

#pragma once

#include <map>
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
    // The records numbered 1 up to the highest in ascending order, one per
    // number: a number without a record gets an empty one, so a gap in the
    // numbering keeps its place in the file.
    std::vector<TDestinos*> DestinosEmOrdem();
    std::vector<TExtras*> ExtrasEmOrdem();
    bool Vazio() const noexcept { return Destinos.empty() && Extras.empty(); }

    int Endereco;
    int NroLinhas = 0;
    int NroColunas = 0;
    std::vector<std::unique_ptr<TDestinos>> Destinos;
    std::vector<std::unique_ptr<TExtras>> Extras;

  private:
    // The records by number, so that a large project is found without a scan.
    std::map<int, TDestinos*> mDestinosPorNumero;
    std::map<int, TExtras*> mExtrasPorNumero;
};

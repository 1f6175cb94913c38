#pragma once

#include <array>
#include <string>

#include "modeloonibus.h"
#include "panelposition.h"

// One position of the project's panel set: whether the bus carries a panel
// there and its LED model. The main window keeps the eleven records for the
// whole run; the wizard edits them in place.
class TPropPainel final {
  public:
    explicit TPropPainel(PanelPosition posicao);

    PanelPosition Posicao() const noexcept { return mPosicao; }
    // "F", "L", ... "I3".
    std::string CodigoPosicao() const;

    bool Ativo() const noexcept { return mAtivo; }
    int Linhas() const noexcept { return mLinhas; }
    int Colunas() const noexcept { return mColunas; }
    void DefinirTamanho(int linhas, int colunas) noexcept;

    // Switches the position on or off. Off forgets the size; on with no size
    // takes the vehicle's default model, on with a size keeps it. Setting
    // the state it already has changes nothing.
    void DefinirAtivo(bool valor, ModeloOnibus modelo) noexcept;

  private:
    PanelPosition mPosicao;
    bool mAtivo = false;
    int mLinhas = 0;
    int mColunas = 0;
};

// The eleven records in the order F, L, T, A, LA1..LA4, I1..I3.
using ConjuntoPaineis = std::array<TPropPainel, store::kPanelPositionCount>;

namespace store {

ConjuntoPaineis CriarConjuntoPaineis();

TPropPainel& Registro(ConjuntoPaineis& paineis, PanelPosition posicao) noexcept;
const TPropPainel& Registro(const ConjuntoPaineis& paineis, PanelPosition posicao) noexcept;

bool AlgumAtivo(const ConjuntoPaineis& paineis) noexcept;

} // namespace store

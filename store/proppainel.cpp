/*
 * Builds and queries the eleven panel records. CriarConjuntoPaineis lays them out in a fixed
 * order, and Registro finds a record by position through PanelOrder. DefinirAtivo ties a record's
 * size to whether it is switched on.
 */
#include "proppainel.h"

TPropPainel::TPropPainel(PanelPosition posicao) : mPosicao(posicao)
{
}

std::string TPropPainel::CodigoPosicao() const
{
    return std::string(store::PanelCode(mPosicao));
}

void TPropPainel::DefinirTamanho(int linhas, int colunas) noexcept
{
    mLinhas = linhas;
    mColunas = colunas;
}

void TPropPainel::DefinirAtivo(bool valor, ModeloOnibus modelo) noexcept
{
    // Returning early on an unchanged state means a size the user set is neither cleared nor
    // replaced by the default.
    if (valor == mAtivo)
        return;
    mAtivo = valor;
    if (!valor) {
        mLinhas = 0;
        mColunas = 0;
        return;
    }
    if (mLinhas != 0 || mColunas != 0)
        return;
    if (const auto padrao = store::ModeloPadrao(mPosicao, modelo)) {
        mLinhas = padrao->linhas;
        mColunas = padrao->colunas;
    }
}

namespace store {

ConjuntoPaineis CriarConjuntoPaineis()
{
    using P = PanelPosition;
    return {TPropPainel(P::F),   TPropPainel(P::L),   TPropPainel(P::T),   TPropPainel(P::A),
            TPropPainel(P::LA1), TPropPainel(P::LA2), TPropPainel(P::LA3), TPropPainel(P::LA4),
            TPropPainel(P::I1),  TPropPainel(P::I2),  TPropPainel(P::I3)};
}

TPropPainel& Registro(ConjuntoPaineis& paineis, PanelPosition posicao) noexcept
{
    // This relies on PanelOrder numbering positions from 1, in the order CriarConjuntoPaineis
    // lists them; a different order would hand back another position's record.
    return paineis[static_cast<std::size_t>(PanelOrder(posicao) - 1)];
}

const TPropPainel& Registro(const ConjuntoPaineis& paineis, PanelPosition posicao) noexcept
{
    return paineis[static_cast<std::size_t>(PanelOrder(posicao) - 1)];
}

bool AlgumAtivo(const ConjuntoPaineis& paineis) noexcept
{
    for (const auto& p : paineis) {
        if (p.Ativo())
            return true;
    }
    return false;
}

} // namespace store

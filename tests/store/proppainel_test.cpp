/*
 * Checks the panel record and the bus-model helpers of the store. Switching a TPropPainel on fills
 * in its vehicle's default size only when it has no size yet, and switching it off clears the
 * size. A fresh panel set holds every position off and empty. The model helpers map stored codes,
 * pictures, offered positions and sizes to model indexes. Each test builds its own records, so the
 * tests share no state.
 */
#include <gtest/gtest.h>

#include "modeloonibus.h"
#include "proppainel.h"

namespace {

using P = PanelPosition;
using M = ModeloOnibus;
using store::TamanhoPainel;

// Packs rows and columns into one TamanhoPainel so that a whole size compares in a single
// EXPECT_EQ.
TamanhoPainel Tamanho(const TPropPainel& p)
{
    return {p.Linhas(), p.Colunas()};
}

struct CasoPadrao {
    P posicao;
    M modelo;
    TamanhoPainel esperado; // 0 x 0: no default
};

TEST(PropPainel, SwitchingOnFillsTheVehicleDefault)
{
    // The front gets 13 x 128 or 8 x 80 depending on the model, the rear of R9 gets 13 x 32, and
    // the other listed positions get 8 x 80. moAvulso, moArquivoExistente and the out-of-range
    // value 9 leave 0 x 0, but the panel still turns on.
    const CasoPadrao casos[] = {
        {P::F, M::moQuentaUrbano, {13, 128}},
        {P::F, M::moZenoFastaUrbano, {13, 128}},
        {P::F, M::moR9Rodoviario, {8, 80}},
        {P::F, M::moTXM6Rodoviario, {8, 80}},
        {P::F, M::moVentorMini, {13, 128}},
        {P::F, M::moBrisca, {8, 80}},
        {P::F, M::moPainelUnitario, {13, 128}},
        {P::T, M::moR9Rodoviario, {13, 32}},
        {P::L, M::moQuentaUrbano, {8, 80}},
        {P::A, M::moVentorMini, {8, 80}},
        {P::I3, M::moBrisca, {8, 80}},
        {P::LA2, M::moPainelUnitario, {8, 80}},
        {P::F, M::moAvulso, {0, 0}},
        {P::T, M::moArquivoExistente, {0, 0}},
        {P::L, static_cast<M>(9), {0, 0}},
    };
    for (const auto& c : casos) {
        // A fresh record for each case, so every case starts off at 0 x 0 and gets its size from
        // this switch-on.
        TPropPainel p(c.posicao);
        p.DefinirAtivo(true, c.modelo);
        EXPECT_TRUE(p.Ativo());
        // The message names the position code and the model number, because the cases are
        // otherwise alike in the output.
        EXPECT_EQ(Tamanho(p), c.esperado)
            << store::PanelCode(c.posicao) << " model " << static_cast<int>(c.modelo);
    }
}

TEST(PropPainel, OffForgetsTheSizeAndOnKeepsAnExistingOne)
{
    TPropPainel f(P::F);
    f.DefinirAtivo(true, M::moR9Rodoviario);
    EXPECT_EQ(Tamanho(f), (TamanhoPainel{8, 80}));

    // Still on: switching on again under another vehicle must not refill it.
    f.DefinirAtivo(true, M::moQuentaUrbano);
    EXPECT_EQ(Tamanho(f), (TamanhoPainel{8, 80}));

    // Switching off clears the size, so the next switch-on under Quenta fills in 13 x 128 rather
    // than keeping R9's 8 x 80.
    f.DefinirAtivo(false, M::moQuentaUrbano);
    EXPECT_FALSE(f.Ativo());
    EXPECT_EQ(Tamanho(f), (TamanhoPainel{0, 0}));
    f.DefinirAtivo(true, M::moQuentaUrbano);
    EXPECT_EQ(Tamanho(f), (TamanhoPainel{13, 128}));

    // Off twice keeps a size that was set while off (the composition window
    // writes sizes only on acceptance).
    TPropPainel l(P::L);
    // This record was never on, so switching it off changes nothing and the 11 x 96 set beforehand
    // survives.
    l.DefinirTamanho(11, 96);
    l.DefinirAtivo(false, M::moQuentaUrbano);
    EXPECT_EQ(Tamanho(l), (TamanhoPainel{11, 96}));
    // One non-zero dimension is enough to keep the size.
    TPropPainel t(P::T);
    // Rows are 0 but columns are 50; that already counts as a size, so it is not replaced by 13 x
    // 128.
    t.DefinirTamanho(0, 50);
    t.DefinirAtivo(true, M::moQuentaUrbano);
    EXPECT_EQ(Tamanho(t), (TamanhoPainel{0, 50}));
}

TEST(PropPainel, PanelSetIsInPositionOrderAndStartsEmpty)
{
    auto paineis = store::CriarConjuntoPaineis();
    for (const auto posicao : store::AllPanelPositions()) {
        const auto& r = store::Registro(paineis, posicao);
        EXPECT_EQ(r.Posicao(), posicao);
        EXPECT_EQ(r.CodigoPosicao(), store::PanelCode(posicao));
        EXPECT_FALSE(r.Ativo());
        EXPECT_EQ(Tamanho(r), (TamanhoPainel{0, 0}));
    }
    EXPECT_FALSE(store::AlgumAtivo(paineis));
    // Turning on a single record is enough for AlgumAtivo, even under moAvulso, which gives no
    // size.
    store::Registro(paineis, P::I3).DefinirAtivo(true, M::moAvulso);
    EXPECT_TRUE(store::AlgumAtivo(paineis));
}

TEST(ModeloOnibus, StoredCodeBothWays)
{
    const struct {
        M modelo;
        int gravado;
    } pares[] = {
        {M::moQuentaUrbano, 1},   {M::moZenoFastaUrbano, 5}, {M::moR9Rodoviario, 2},
        {M::moTXM6Rodoviario, 6}, {M::moVentorMini, 4},      {M::moBrisca, 3},
        {M::moPainelUnitario, 7}, {M::moAvulso, 8},
    };
    // Each pair is checked both ways: model to stored code, and code back to model.
    for (const auto& p : pares) {
        EXPECT_EQ(store::TipoOnibusGravado(p.modelo), p.gravado) << static_cast<int>(p.modelo);
        EXPECT_EQ(store::ModeloDoTipoOnibus(p.gravado), p.modelo) << p.gravado;
    }
    // Codes with no model, including 0, 9, negatives and 255, read back as moAvulso.
    for (const int fora : {0, 9, -1, 255}) {
        EXPECT_EQ(store::ModeloDoTipoOnibus(fora), M::moAvulso) << fora;
    }
}

TEST(ModeloOnibus, PictureAndOfferedPositionsPerModel)
{
    // Vector equality also checks order: urban-style models offer F, L, T, A in that sequence,
    // while the others offer only the front.
    const std::vector<P> urbano{P::F, P::L, P::T, P::A};
    const std::vector<P> frente{P::F};
    const struct {
        M modelo;
        const char* imagem;
        const std::vector<P>* posicoes;
    } casos[] = {
        {M::moQuentaUrbano, "URBANO.JPG", &urbano},
        {M::moZenoFastaUrbano, "ZENO.JPG", &urbano},
        {M::moR9Rodoviario, "RODOVIARIO.JPG", &frente},
        {M::moTXM6Rodoviario, "DOUBLE.JPG", &frente},
        {M::moVentorMini, "VENTOR.JPG", &urbano},
        {M::moBrisca, "BRISCA.JPG", &frente},
        {M::moPainelUnitario, "URBANO.JPG", &urbano},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(store::ArquivoImagem(c.modelo), c.imagem);
        EXPECT_EQ(store::PosicoesOferecidas(c.modelo), *c.posicoes) << c.imagem;
    }
    EXPECT_EQ(store::ArquivoImagem(M::moAvulso), "");
    EXPECT_TRUE(store::PosicoesOferecidas(M::moArquivoExistente).empty());
}

TEST(ModeloOnibus, ModelIndexLooksOnlyAmongTheListedModels)
{
    // 8 x 40 is entry 0, 13 x 96 is 11 and 16 x 128 is 17; a size not in the list, such as 13 x
    // 97, gives -1.
    EXPECT_EQ(store::IndiceModeloPainel({8, 40}), 0);
    EXPECT_EQ(store::IndiceModeloPainel({13, 96}), 11);
    EXPECT_EQ(store::IndiceModeloPainel({13, 97}), -1);
    EXPECT_EQ(store::IndiceModeloPainel({16, 128}), 17);
    // Limited to kQuantidadeModelosSem16Linhas, the search ends before the 16-row entry, so 16 x
    // 128 is missing while 13 x 128 at 12 is still found.
    EXPECT_EQ(store::IndiceModeloPainel({16, 128}, store::kQuantidadeModelosSem16Linhas), -1);
    EXPECT_EQ(store::IndiceModeloPainel({13, 128}, store::kQuantidadeModelosSem16Linhas), 12);
}

} // namespace

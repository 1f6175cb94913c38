/*
 * Holds fixed bus-model and panel data. It covers a catalogue of panel sizes, a default panel size
 * per position for models in a code range, the panel positions and picture file each model offers,
 * the type code a model is stored under along with its inverse, and a font code per panel height.
 * The functions share no state beyond the catalogue, which is built once, and they can be called
 * in any order.
 */
#include "modeloonibus.h"

namespace store {

// The catalogue is a function-local static, built on the first call and shared afterwards.
const std::array<TamanhoPainel, kQuantidadeModelosPainel>& ModelosPainel() noexcept
{
    static const std::array<TamanhoPainel, kQuantidadeModelosPainel> modelos{{
        {8, 40},
        {8, 80},
        {8, 96},
        {8, 128},
        {11, 32},
        {11, 96},
        {11, 112},
        {11, 128},
        {13, 28},
        {13, 32},
        {13, 64},
        {13, 96},
        {13, 128},
        {16, 28},
        {16, 32},
        {16, 64},
        {16, 96},
        {16, 128},
    }};
    return modelos;
}

// Searches only the first `quantidade` entries, capped at the catalogue size, and returns -1 when
// the size is not among them. For example, 8x80 with `quantidade` 1 gives -1, and with 2 gives 1.
int IndiceModeloPainel(TamanhoPainel tamanho, int quantidade) noexcept
{
    const auto& modelos = ModelosPainel();
    for (int i = 0; i < quantidade && i < kQuantidadeModelosPainel; ++i) {
        if (modelos[static_cast<std::size_t>(i)] == tamanho)
            return i;
    }
    return -1;
}

namespace {

// Only models whose enum code lies between 1 and 7 have default sizes.
bool TemCatalogo(ModeloOnibus modelo) noexcept
{
    const auto codigo = static_cast<int>(modelo);
    return codigo >= 1 && codigo <= 7;
}

} // namespace

std::optional<TamanhoPainel> ModeloPadrao(PanelPosition posicao, ModeloOnibus modelo) noexcept
{
    if (!TemCatalogo(modelo))
        return std::nullopt;
    switch (posicao) {
    case PanelPosition::F:
        // The coaches and the Brisca carry the low front sign.
        if (modelo == ModeloOnibus::moR9Rodoviario || modelo == ModeloOnibus::moTXM6Rodoviario
            || modelo == ModeloOnibus::moBrisca) {
            return TamanhoPainel{8, 80};
        }
        return TamanhoPainel{13, 128};
    case PanelPosition::T:
        return TamanhoPainel{13, 32};
    // Every position other than front and T gets 8x80.
    default:
        return TamanhoPainel{8, 80};
    }
}

std::vector<PanelPosition> PosicoesOferecidas(ModeloOnibus modelo)
{
    switch (modelo) {
    case ModeloOnibus::moQuentaUrbano:
    case ModeloOnibus::moZenoFastaUrbano:
    case ModeloOnibus::moVentorMini:
    case ModeloOnibus::moPainelUnitario:
        return {PanelPosition::F, PanelPosition::L, PanelPosition::T, PanelPosition::A};
    case ModeloOnibus::moR9Rodoviario:
    case ModeloOnibus::moTXM6Rodoviario:
    case ModeloOnibus::moBrisca:
        return {PanelPosition::F};
    // Models not listed offer no positions.
    default:
        return {};
    }
}

std::string ArquivoImagem(ModeloOnibus modelo)
{
    switch (modelo) {
    case ModeloOnibus::moQuentaUrbano:
    case ModeloOnibus::moPainelUnitario:
        return "URBANO.JPG";
    case ModeloOnibus::moZenoFastaUrbano:
        return "ZENO.JPG";
    case ModeloOnibus::moR9Rodoviario:
        return "RODOVIARIO.JPG";
    case ModeloOnibus::moTXM6Rodoviario:
        return "DOUBLE.JPG";
    case ModeloOnibus::moVentorMini:
        return "VENTOR.JPG";
    case ModeloOnibus::moBrisca:
        return "BRISCA.JPG";
    default:
        return {};
    }
}

// This is the inverse of ModeloDoTipoOnibus for the seven models listed. Any other model is stored
// as 8, which reads back as moAvulso.
int TipoOnibusGravado(ModeloOnibus modelo) noexcept
{
    switch (modelo) {
    case ModeloOnibus::moQuentaUrbano:
        return 1;
    case ModeloOnibus::moZenoFastaUrbano:
        return 5;
    case ModeloOnibus::moR9Rodoviario:
        return 2;
    case ModeloOnibus::moTXM6Rodoviario:
        return 6;
    case ModeloOnibus::moVentorMini:
        return 4;
    case ModeloOnibus::moBrisca:
        return 3;
    case ModeloOnibus::moPainelUnitario:
        return 7;
    default:
        return 8;
    }
}

ModeloOnibus ModeloDoTipoOnibus(int tipoOnibus) noexcept
{
    switch (tipoOnibus) {
    case 1:
        return ModeloOnibus::moQuentaUrbano;
    case 2:
        return ModeloOnibus::moR9Rodoviario;
    case 3:
        return ModeloOnibus::moBrisca;
    case 4:
        return ModeloOnibus::moVentorMini;
    case 5:
        return ModeloOnibus::moZenoFastaUrbano;
    case 6:
        return ModeloOnibus::moTXM6Rodoviario;
    case 7:
        return ModeloOnibus::moPainelUnitario;
    default:
        return ModeloOnibus::moAvulso;
    }
}

// Picks the font of the smallest height at or above the row count: 12 rows give 10. More than 16
// rows give 0.
int FontePorLinhas(int linhas) noexcept
{
    // 8x7, 11x6, 13x7 and 16x7: the fonts of the four panel heights.
    if (linhas <= 8) {
        return 7;
    }
    if (linhas <= 11) {
        return 8;
    }
    if (linhas <= 13) {
        return 10;
    }
    return linhas <= 16 ? 13 : 0;
}

} // namespace store

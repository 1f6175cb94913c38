/*
 * Holds the fixed table of panel models in list order, and picks a panel's starting font from its
 * row count by the first band the count fits.
 */
#include "modelospainel.h"

const std::array<ModeloPainel, kQuantidadeModelos>& ModelosPainel() noexcept
{
    static constexpr std::array<ModeloPainel, kQuantidadeModelos> modelos{{
        {8, 40}, {8, 80}, {8, 96}, {8, 128}, {11, 32}, {11, 96},
        {11, 112}, {11, 128}, {13, 28}, {13, 32}, {13, 64}, {13, 96},
        {13, 128}, {16, 28}, {16, 32}, {16, 64}, {16, 96}, {16, 128},
    }};
    return modelos;
}

TTipoFonte FontePorLinhas(int linhas) noexcept
{
    if (linhas <= 8) {
        return tfLumivaria8x7;
    }
    if (linhas <= 11) {
        return tfLumivaria11x6;
    }
    // A count of 12 fails the two checks above and gets tfLumivaria13x7 here.
    if (linhas <= 13) {
        return tfLumivaria13x7;
    }
    if (linhas <= 16) {
        return tfLumivaria16x7;
    }
    return tfNenhum;
}

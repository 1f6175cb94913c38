#pragma once

#include <array>
#include <string>

#include "tipofonte.h"

// The panel models offered by the model list, in list order.
struct ModeloPainel {
    int linhas;
    int colunas;
};

inline constexpr int kQuantidadeModelos = 18;
const std::array<ModeloPainel, kQuantidadeModelos>& ModelosPainel() noexcept;

// The font a panel of `linhas` rows starts with; tfNenhum above 16 rows,
// where the font stays as it is.
TTipoFonte FontePorLinhas(int linhas) noexcept;

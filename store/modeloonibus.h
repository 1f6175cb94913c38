#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "panelposition.h"

// The vehicle model the wizard chose for the project. The main window holds
// it; the project file keeps it in TIPOONIBUS under codes of its own.
enum class ModeloOnibus : std::uint8_t {
    moArquivoExistente = 0, // "Abrir Arquivo Existente" was chosen
    moQuentaUrbano = 1,
    moZenoFastaUrbano = 2,
    moR9Rodoviario = 3,
    moTXM6Rodoviario = 4,
    moVentorMini = 5,
    moBrisca = 6,
    moPainelUnitario = 7,
    moAvulso = 8, // free composition of panels
};

namespace store {

// A panel's LED model, rows by columns.
struct TamanhoPainel {
    int linhas = 0;
    int colunas = 0;
    bool operator==(const TamanhoPainel& o) const noexcept
    {
        return linhas == o.linhas && colunas == o.colunas;
    }
};

// The eighteen panel models of the model lists, index 0 "8x40" to 17
// "16x128"; lists without the 16-row models hold only the first thirteen.
inline constexpr int kQuantidadeModelosPainel = 18;
inline constexpr int kQuantidadeModelosSem16Linhas = 13;
const std::array<TamanhoPainel, kQuantidadeModelosPainel>& ModelosPainel() noexcept;

// The number of the font (1..13) a panel of `linhas` rows starts with in the
// panel editor; 0 above 16 rows, where the font stays as it is.
int FontePorLinhas(int linhas) noexcept;

// Index of the model of that size among the first `quantidade` models, or
// -1 when none has it.
int IndiceModeloPainel(TamanhoPainel tamanho, int quantidade = kQuantidadeModelosPainel) noexcept;

// The model a position gets when it is switched on with no size yet; none
// under the free composition (and codes 0 or above 8), where the user sets
// every size.
std::optional<TamanhoPainel> ModeloPadrao(PanelPosition posicao, ModeloOnibus modelo) noexcept;

// The positions the panel picker offers for the model; empty for models
// without a picker (0 and 8). The single panel (7) offers the urban set,
// for adding panels to its project later.
std::vector<PanelPosition> PosicoesOferecidas(ModeloOnibus modelo);

// The picture file of the model in the program folder ("URBANO.JPG"), or
// empty for models without a picture.
std::string ArquivoImagem(ModeloOnibus modelo);

// TIPOONIBUS of the project file. Codes 0 and above 8 are never chosen for a
// project; they are stored as the free composition, which is what a stored
// value outside 1..7 reads back as.
int TipoOnibusGravado(ModeloOnibus modelo) noexcept;
ModeloOnibus ModeloDoTipoOnibus(int tipoOnibus) noexcept;

} // namespace store

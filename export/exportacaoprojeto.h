#pragma once

#include <vector>

#include "panelposition.h"

class TDtm_Destino;
class TGeracaoArquivo;
class RowBits;

// The size a panel takes from its rows, walked in the file's order: every
// destination row sizes the panel in turn, so the file keeps the last one's;
// extras do not size it.
struct PanelSize {
    int rows = 0;
    int columns = 0;
    bool sized = false;

    // Whether this row sizes the panel (then its size is the one kept).
    bool Take(bool extra, int rowCount, int columnCount)
    {
        if (extra) {
            return false;
        }
        rows = rowCount;
        columns = columnCount;
        sized = true;
        return true;
    }
};

// Fills the controller-file generator from the destination table: every
// controller address of the given positions, in the fixed order, from the
// rows saved for the address's panel. Placeholders are not exported.
class ExportacaoProjeto final {
  public:
    // The positions in the fixed order, each visiting its addresses (2 then
    // 5 for the side panel, 6 then 7 for LA1, ...). The table shows the kind
    // it showed before once the walk ends, also when it fails. With `lidos`,
    // the records get the bits made as the file was read instead of the
    // table's streams.
    static void Preencher(TDtm_Destino& dados, const std::vector<PanelPosition>& posicoes,
                          TGeracaoArquivo& gerador, const RowBits* lidos = nullptr);

    // One address: its destinations, then its extras.
    static void ExportarEndereco(TDtm_Destino& dados, int endereco, TGeracaoArquivo& gerador,
                                 const RowBits* lidos = nullptr);

    // The positions named by the PAINEL of any row, of either kind.
    static std::vector<PanelPosition> PosicoesDaTabela(const TDtm_Destino& dados);
};

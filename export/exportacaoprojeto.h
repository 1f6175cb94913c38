#pragma once

#include <vector>

#include "panelposition.h"

class TDtm_Destino;
class TGeracaoArquivo;
class RowBits;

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

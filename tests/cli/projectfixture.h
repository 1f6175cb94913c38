#pragma once

// Builds project files for the command tests the way the designer saves
// them: each panel's text typed on a real matrix, its stream and label
// stored in the row of its panel and number.
#include <string>
#include <vector>

#include "dtm_destino.h"
#include "flexled.h"
#include "headlesshost.h"
#include "keyscript.h"

namespace projectfixture {

struct Panel {
    int panel;
    int number;
    std::string keys; // typed on the matrix, in the `type` key notation
    bool extra = false;
    int rows = 8;
    int columns = 128;
    bool placeholder = false;
    bool scrolls = false;
    std::vector<std::string> moreSlots = {}; // keys of slots 2, 3, ..., each shown 2 s
};

inline void StorePanel(TDtm_Destino& dtm, const Panel& p)
{
    HeadlessHost host;
    TFlexLed matrix(&host);
    matrix.SetNroLinhas(p.rows);
    matrix.SetNroColunas(p.columns);
    matrix.SetFonteUtilizada(tfLumivaria8x7);
    matrix.SetRolagem(p.scrolls ? tsEsquerda : tsNenhum);
    matrix.Pintar(nullptr);
    matrix.AtivarDigitacao();
    PlayKeys(matrix, p.keys);

    dtm.NovaLinha(p.panel);
    dtm.Campo("PAINEL").SetInteger(p.panel);
    dtm.Campo("NRO_DESTINO").SetInteger(p.number);
    dtm.Campo("EXTRA").SetBoolean(p.extra);
    dtm.Campo("NOVO").SetBoolean(p.placeholder);
    dtm.CampoBlob("CONFIG_PAINEL", 1).SetString(matrix.GerarConteudo(p.rows, p.columns));
    dtm.CampoNumerado("NRO_ROTATIVO", 1).SetInteger(1);
    dtm.CampoNumerado("TPO_ROTATIVO", 1).SetInteger(2);
    // As the designer stores it: a scrolling text moves left.
    dtm.CampoNumerado("SENTIDO_ROTATIVO", 1).SetInteger(p.scrolls ? 1 : 0);
    dtm.CampoNumerado("ROTULO", 1).SetString(matrix.Rotulo());
    dtm.Campo("TAMANHO_MENSAGEM").SetInteger(matrix.UltimaColunaAcesa());
    dtm.Campo("NRO_LINHAS").SetInteger(p.rows);
    dtm.Campo("NRO_COLUNAS").SetInteger(p.columns);
    dtm.Campo("POSXINICIAL").SetInteger(1);
    dtm.Campo("POSXFINAL").SetInteger(p.columns);
    dtm.Campo("POSYINICIAL").SetInteger(1);
    dtm.Campo("POSYFINAL").SetInteger(p.rows);
    dtm.Campo("DIV_LINHA").SetBoolean(false);
    dtm.Campo("ROLAGEM").SetBoolean(p.scrolls);
    for (std::size_t i = 0; i < p.moreSlots.size(); ++i) {
        const int slot = static_cast<int>(i) + 2;
        HeadlessHost slotHost;
        TFlexLed slotMatrix(&slotHost);
        slotMatrix.SetNroLinhas(p.rows);
        slotMatrix.SetNroColunas(p.columns);
        slotMatrix.SetFonteUtilizada(tfLumivaria8x7);
        slotMatrix.Pintar(nullptr);
        slotMatrix.AtivarDigitacao();
        PlayKeys(slotMatrix, p.moreSlots[i]);
        dtm.CampoBlob("CONFIG_PAINEL", slot).SetString(slotMatrix.GerarConteudo(p.rows, p.columns));
        dtm.CampoNumerado("NRO_ROTATIVO", slot).SetInteger(slot);
        dtm.CampoNumerado("TPO_ROTATIVO", slot).SetInteger(2);
        dtm.CampoNumerado("SENTIDO_ROTATIVO", slot).SetInteger(0);
        dtm.CampoNumerado("ROTULO", slot).SetString(slotMatrix.Rotulo());
    }
    dtm.Gravar();
}

inline void WriteProject(const std::string& path, const std::vector<Panel>& panels)
{
    TDtm_Destino dtm;
    dtm.AbrirTabela("");
    for (const Panel& panel : panels) {
        StorePanel(dtm, panel);
    }
    dtm.SalvarArquivo(path);
}

} // namespace projectfixture

/*
 * Tests for ExportacaoProjeto, which reads destination rows from a TDtm_Destino table and fills
 * panels in a TGeracaoArquivo generator. Each test starts from the table opened in SetUp and adds
 * rows through Add. It runs Preencher with a list of panel positions, then reads panels back by
 * address through generator.Painel. The cases cover side positions that span two addresses, rows
 * that use several numbered slots, placeholder rows flagged NOVO, and extra rows that carry a
 * departure time font. PosicoesDaTabela is also checked, which derives positions from the stored
 * panel numbers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "dtm_destino.h"
#include "exportacaoprojeto.h"
#include "geracaoarquivo.h"
#include "testsupport.h"

namespace {

// One destination row to store. Lines and columns default to 8 by 40, and more, when set, writes
// further fields before the row is saved.
struct Row {
    int panel;
    int number;
    bool extra = false;
    int rows = 8;
    int columns = 40;
    std::function<void(TDtm_Destino&)> more = {};
};

// Opens a new row for the panel and writes the fixed fields plus slot 1 of CONFIG_PAINEL and
// ROTULO, so panel 2 number 1 gets content P2N1 and label R1. It then lets row.more add fields
// before Gravar saves the row. A failing ASSERT_TRUE here only leaves this void helper, not the
// calling test.
void Add(TDtm_Destino& dtm, const Row& row)
{
    ASSERT_TRUE(dtm.NovaLinha(row.panel));
    dtm.Campo("PAINEL").SetInteger(row.panel);
    dtm.Campo("NRO_DESTINO").SetInteger(row.number);
    dtm.Campo("EXTRA").SetBoolean(row.extra);
    dtm.Campo("NRO_LINHAS").SetInteger(row.rows);
    dtm.Campo("NRO_COLUNAS").SetInteger(row.columns);
    dtm.CampoBlob("CONFIG_PAINEL", 1)
        .SetString("P" + std::to_string(row.panel) + "N" + std::to_string(row.number));
    dtm.CampoNumerado("ROTULO", 1).SetString("R" + std::to_string(row.number));
    if (row.more) {
        row.more(dtm);
    }
    ASSERT_TRUE(dtm.Gravar());
}

// Lists destination numbers in the panel's own order, so a test checks both which rows were
// exported and how they were sorted.
std::vector<int> Numbers(const TPainel& panel)
{
    std::vector<int> numbers;
    for (const auto& destination : panel.Destinos) {
        numbers.push_back(destination->Numero);
    }
    return numbers;
}

class ExportWalkTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dtm.AbrirTabela("")); }
    TDtm_Destino dtm;
    TGeracaoArquivo generator;
};

} // namespace

TEST_F(ExportWalkTest, SidePanelFillsItsSecondAddressToo)
{
    // Rows are added out of number order, and the expectations below show that each panel lists
    // its destinations sorted by number.
    Add(dtm, {2, 2, false, 16, 128});
    Add(dtm, {1, 1, false, 16, 96});
    Add(dtm, {2, 1, false, 16, 128});
    Add(dtm, {1, 2, false, 16, 96});
    // L covers addresses 2 and 5, so both must receive the panel 2 rows, while F at address 1
    // takes panel 1 with its 96 columns.
    ExportacaoProjeto::Preencher(dtm, {PanelPosition::L, PanelPosition::F}, generator);

    const TPainel& front = generator.Painel(1);
    EXPECT_EQ(Numbers(front), (std::vector<int>{1, 2}));
    EXPECT_EQ(front.NroColunas, 96);
    // Address 5 has no rows of its own and must mirror address 2, including the 16 by 128 size and
    // the second row's content and label.
    for (int address : {2, 5}) {
        const TPainel& side = generator.Painel(address);
        EXPECT_EQ(Numbers(side), (std::vector<int>{1, 2})) << address;
        EXPECT_EQ(side.NroLinhas, 16) << address;
        EXPECT_EQ(side.NroColunas, 128) << address;
        EXPECT_EQ(side.Destinos[1]->Conteudo, "P2N2") << address;
        EXPECT_EQ(side.Destinos[1]->Rotulo, "R2") << address;
    }
}

TEST_F(ExportWalkTest, SideAuxiliaryLeavesItsSecondAddressEmpty)
{
    Add(dtm, {6, 1, false, 8, 64});
    ExportacaoProjeto::Preencher(dtm, {PanelPosition::LA1}, generator);
    EXPECT_EQ(Numbers(generator.Painel(6)), std::vector<int>{1});
    EXPECT_EQ(generator.Painel(6).NroColunas, 64);
    // LA1 also spans two addresses (6 and 7), but here its second address stays an empty panel
    // with zero lines, unlike L.
    EXPECT_TRUE(generator.Painel(7).Vazio());
    EXPECT_EQ(generator.Painel(7).NroLinhas, 0);
}

TEST_F(ExportWalkTest, RecordsTakeTheSlotsAreaAndSlotOneTimingAndSkipPlaceholders)
{
    // Slots 1 and 3 are filled while slot 2 is left empty, and the expectations still count three
    // slots for this row.
    Add(dtm, {1, 1, false, 8, 40, [](TDtm_Destino& d) {
                  d.CampoBlob("CONFIG_PAINEL", 3).SetString("+S3");
                  d.CampoNumerado("ROTULO", 3).SetString("T");
                  d.CampoNumerado("TPO_ROTATIVO", 1).SetInteger(4);
                  d.CampoNumerado("TPO_ROTATIVO", 3).SetInteger(9);
                  d.CampoNumerado("SENTIDO_ROTATIVO", 1).SetInteger(1);
                  d.Campo("TAMANHO_MENSAGEM").SetInteger(33);
                  d.Campo("POSXINICIAL").SetInteger(1);
                  d.Campo("POSXFINAL").SetInteger(40);
                  d.Campo("POSYINICIAL").SetInteger(1);
                  d.Campo("POSYFINAL").SetInteger(8);
              }});
    Add(dtm, {1, 2, false, 8, 40,
              [](TDtm_Destino& d) { d.CampoNumerado("SENTIDO_ROTATIVO", 1).SetInteger(0); }});
    // A row with NOVO set is a placeholder and must not appear among the exported destinations.
    Add(dtm, {1, 3, false, 8, 40, [](TDtm_Destino& d) { d.Campo("NOVO").SetBoolean(true); }});
    ExportacaoProjeto::Preencher(dtm, {PanelPosition::F}, generator);

    const TPainel& panel = generator.Painel(1);
    ASSERT_EQ(Numbers(panel), (std::vector<int>{1, 2})) << "the placeholder 3 is not exported";
    const TDestinos& rotating = *panel.Destinos[0];
    EXPECT_EQ(rotating.QtdeRotativos, 3);
    // Slot contents are joined with no separator (P1N1 then +S3) and labels with a bar. Only slot
    // 1's timing is used: 4, not the 9 stored in slot 3.
    EXPECT_EQ(rotating.Conteudo, "P1N1+S3");
    EXPECT_EQ(rotating.Rotulo, "R1|T");
    EXPECT_EQ(rotating.TempoExposicao, 4);
    // For regular rows, SENTIDO_ROTATIVO 1 maps to tsEsquerda and 0 maps to tsNenhum.
    EXPECT_EQ(rotating.Sentido(), tsEsquerda);
    EXPECT_EQ(rotating.TamanhoMensagem, 33);
    EXPECT_EQ(rotating.PosXFinal, 40);
    EXPECT_EQ(rotating.PosYFinal, 8);
    const TDestinos& still = *panel.Destinos[1];
    EXPECT_EQ(still.QtdeRotativos, 1);
    EXPECT_EQ(still.Sentido(), tsNenhum);
}

TEST_F(ExportWalkTest, DepartureTimeFontTurnsTheExtraIntoATimeField)
{
    // Builds a more callback. A negative font skips writing FONTE_HORARIO, so that field stays
    // unset for that row.
    auto extra = [](int font, int direction) {
        return [font, direction](TDtm_Destino& d) {
            if (font >= 0) {
                d.Campo("FONTE_HORARIO").SetInteger(font);
            }
            d.CampoNumerado("SENTIDO_ROTATIVO", 1).SetInteger(direction);
            d.Campo("POSXINICIAL").SetInteger(10);
            d.Campo("POSXFINAL").SetInteger(35);
        };
    };
    // Three extra rows on panel 3 use direction codes 1, 3 and 4, and one regular 16 by 80 row is
    // the only one that sets the panel size.
    Add(dtm, {3, 1, true, 8, 40, extra(10, 1)});
    Add(dtm, {3, 2, true, 8, 40, extra(-1, 3)});
    Add(dtm, {3, 3, true, 8, 40, extra(0, 4)});
    Add(dtm, {3, 1, false, 16, 80});
    // The table is left in extra mode with labels built, to check that Preencher restores this
    // view after its walk.
    dtm.DefinirExtra(true);
    dtm.MontarRotulos(true);
    ExportacaoProjeto::Preencher(dtm, {PanelPosition::T}, generator);

    const TPainel& panel = generator.Painel(3);
    EXPECT_EQ(panel.NroColunas, 80) << "extras do not set the panel size";
    ASSERT_EQ(panel.Extras.size(), 3u);
    // Font 10 maps to tfLumivaria13x7. For extras, direction 1 gives tsHorario, 3 gives tsCima and
    // 4 gives tsDireita, which differs from regular rows, where 1 is tsEsquerda.
    EXPECT_EQ(panel.Extras[0]->FonteHorario, tfLumivaria13x7);
    EXPECT_EQ(panel.Extras[0]->Sentido, tsHorario);
    EXPECT_EQ(panel.Extras[0]->PosXInicial, 10);
    EXPECT_EQ(panel.Extras[0]->PosXFinal, 35);
    EXPECT_EQ(panel.Extras[1]->FonteHorario, tfNenhum);
    EXPECT_EQ(panel.Extras[1]->Sentido, tsCima);
    EXPECT_EQ(panel.Extras[2]->FonteHorario, tfNenhum) << "0 is no font";
    EXPECT_EQ(panel.Extras[2]->Sentido, tsDireita);

    // After the walk the table is back in extra mode, and the label dataset again holds the three
    // extra rows.
    EXPECT_TRUE(dtm.ModoExtra()) << "the list shows extras again";
    EXPECT_EQ(dtm.Cds_Rotulos().RecordCount(), 3);
}

TEST_F(ExportWalkTest, PositionsComeFromThePanelsOfAnyRow)
{
    EXPECT_TRUE(ExportacaoProjeto::PosicoesDaTabela(dtm).empty());
    // Rows are stored on panels 16, 2 (an extra row), 1 and 5, plus a placeholder on 6. The
    // expected list is sorted by position order and includes the extra row's position. It drops 5,
    // a second address, and keeps LA1 even though its only row is NOVO.
    Add(dtm, {16, 1});
    Add(dtm, {2, 1, true});
    Add(dtm, {1, 1});
    Add(dtm, {5, 1});
    Add(dtm, {6, 2, false, 8, 40, [](TDtm_Destino& d) { d.Campo("NOVO").SetBoolean(true); }});
    EXPECT_EQ(ExportacaoProjeto::PosicoesDaTabela(dtm),
              (std::vector<PanelPosition>{PanelPosition::F, PanelPosition::L, PanelPosition::LA1,
                                          PanelPosition::I3}));
}

// The tool frames on their own: what the user's clicks notify, and that
// loading from a matrix never does.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "flexled.h"
#include "spinarrows.h"
#include "tfme_coresled.h"
#include "tfme_fontes.h"
#include "tfme_graficos.h"
#include "tfme_rolagem.h"

namespace {

TEST(CoresLED, EnablingTheDivisionChoosesTwentyEightAndGreen)
{
    TFme_CoresLED cores;
    int avisos = 0;
    // Counts AoAlterar notices, so the test can tell user clicks, which notify, from loads, which
    // must not.
    cores.AoAlterar = [&](TFme_CoresLED&) { ++avisos; };
    EXPECT_FALSE(cores.Rg_Coluna()->isEnabled());
    EXPECT_FALSE(cores.Cbo_CorLED2()->isEnabled());

    // One click on enable picks the first offered column, 28, with green for the division and
    // yellow for the rest, and gives a single notice.
    cores.btnHabilitarDivColuna()->click();
    EXPECT_EQ(cores.ColunaDivisao(), 28);
    EXPECT_EQ(cores.Rg_ColunaIndice(), 0);
    EXPECT_TRUE(cores.Rg_Coluna()->isEnabled());
    EXPECT_TRUE(cores.Cbo_CorLED2()->isEnabled());
    EXPECT_EQ(cores.Cbo_CorLED2()->currentText(), QStringLiteral("Verde"));
    EXPECT_EQ(cores.CorDivisao(), kCorVerde);
    EXPECT_EQ(cores.CorPrincipal(), kCorAmarela);
    EXPECT_EQ(avisos, 1);

    cores.Rg_ColunaItem(1)->click();
    EXPECT_EQ(cores.ColunaDivisao(), 32);
    cores.Cbo_CorLED2()->setCurrentIndex(4);
    EXPECT_EQ(cores.CorDivisao(), kCorAzul);
    cores.btnHabilitarDivColuna()->click(); // again at 32: stays 32, keeps blue
    EXPECT_EQ(cores.ColunaDivisao(), 32);
    EXPECT_EQ(cores.CorDivisao(), kCorAzul);

    // Disabling sets the column to 0, clears the choice to index -1 and greys both controls; the
    // colour box shows green again even though blue was chosen.
    cores.btnDesabilitarDivColuna()->click();
    EXPECT_EQ(cores.ColunaDivisao(), 0);
    EXPECT_EQ(cores.Rg_ColunaIndice(), -1);
    EXPECT_FALSE(cores.Rg_Coluna()->isEnabled());
    EXPECT_FALSE(cores.Cbo_CorLED2()->isEnabled());
    EXPECT_EQ(cores.Cbo_CorLED2()->currentText(), QStringLiteral("Verde"));
}

TEST(CoresLED, LoadingFromAMatrixShowsItWithoutNotifying)
{
    struct Caso {
        int divisao;
        TCor corLed, corDivisao;
        bool habilitar;
        int rgColuna;
        QString principal, esquerda;
    };
    // Columns 28 and 32 are the two offered choices, indices 0 and 1; 30 matches neither, giving
    // index -1, and a division colour outside the list leaves the second box empty. With no
    // division the button is unchecked, and an unlisted LED colour shows as yellow.
    const Caso casos[] = {
        {28, kCorVermelha, kCorAzul, true, 0, "Vermelho", "Azul"},
        {32, kCorBranca, kCorVerde, true, 1, "Branco", "Verde"},
        {30, kCorVerde, 0x123456, true, -1, "Verde", ""},
        {0, 0x00808080, kCorAzul, false, -1, "Amarelo", ""},
    };
    TFme_CoresLED cores;
    int avisos = 0;
    cores.AoAlterar = [&](TFme_CoresLED&) { ++avisos; };
    for (const Caso& caso : casos) {
        // A fresh 40-column matrix per case, wide enough for each division column.
        TFlexLed matriz;
        matriz.SetNroColunas(40);
        // Arguments go as division colour, LED colour, background, matching the fields of each
        // case.
        matriz.DefinirCores(caso.corDivisao, caso.corLed, kCorPreta);
        matriz.SetDivisaoNaColuna(caso.divisao);
        cores.CarregarDaMatriz(matriz);
        EXPECT_EQ(cores.ColunaDivisao(), caso.divisao);
        EXPECT_EQ(cores.btnHabilitarDivColuna()->isChecked(), caso.habilitar);
        EXPECT_EQ(cores.Rg_ColunaIndice(), caso.rgColuna);
        EXPECT_EQ(cores.Cbo_CorLED1()->currentText(), caso.principal);
        EXPECT_EQ(cores.Cbo_CorLED2()->currentText(), caso.esquerda);
        EXPECT_EQ(cores.Rg_Coluna()->isEnabled(), caso.divisao > 0);
    }
    // Four loads, none of which notifies.
    EXPECT_EQ(avisos, 0);
    // The unknown colour shows as yellow and becomes yellow at the next change.
    EXPECT_EQ(cores.CorPrincipal(), kCorAmarela);
}

TEST(Fontes, ArrowsWrapThroughTheThirteenFonts)
{
    struct Caso {
        TTipoFonte de;
        bool subir;
        TTipoFonte para;
        const char* nome;
    };
    // Going down from 5x5 wraps to 16x7 and going up from 16x7 wraps to 5x5; in between, 11x6
    // follows 8x7 going up.
    const Caso casos[] = {
        {tfLumivaria5x5, false, tfLumivaria16x7, "16x7"},
        {tfLumivaria16x7, true, tfLumivaria5x5, "5x5"},
        {tfLumivaria8x7, true, tfLumivaria11x6, "11x6"},
        {tfLumivaria11x6, false, tfLumivaria8x7, "8x7"},
    };
    TFme_Fontes fontes;
    EXPECT_EQ(fontes.Fonte(), tfLumivaria8x7);
    EXPECT_EQ(fontes.Lbl_NOME_FONTE()->text(), QStringLiteral("8x7"));
    int avisos = 0;
    fontes.AoAlterarFonte = [&](TFme_Fontes&) { ++avisos; };
    for (const Caso& caso : casos) {
        // MostrarFonte only shows a font; the notices counted below come from the arrow clicks,
        // one each.
        fontes.MostrarFonte(caso.de);
        (caso.subir ? fontes.Sbt_DIVISAO()->Cima() : fontes.Sbt_DIVISAO()->Baixo())->click();
        EXPECT_EQ(fontes.Fonte(), caso.para);
        EXPECT_EQ(fontes.Lbl_NOME_FONTE()->text(), QString::fromLatin1(caso.nome));
    }
    EXPECT_EQ(avisos, 4);
}

TEST(Fontes, FontsOutsideTheOfferedOnesKeepTheNameAndStopTheArrows)
{
    TFme_Fontes fontes;
    int avisos = 0;
    fontes.AoAlterarFonte = [&](TFme_Fontes&) { ++avisos; };
    // 13x8 is shown first, so its name is the one that stays when an unoffered font follows.
    fontes.MostrarFonte(tfLumivaria13x8);
    for (TTipoFonte fonte : {tfLumivaria16x8, tfLumivaria16x9, tfNenhum}) {
        fontes.MostrarFonte(fonte);
        EXPECT_EQ(fontes.Lbl_NOME_FONTE()->text(), QStringLiteral("13x8"));
        // Neither arrow moves away from a font that is not offered, and neither notifies.
        fontes.Sbt_DIVISAO()->Cima()->click();
        fontes.Sbt_DIVISAO()->Baixo()->click();
        EXPECT_EQ(fontes.Fonte(), fonte);
    }
    EXPECT_EQ(avisos, 0);
}

TEST(Fontes, ButtonsNotifyAndFormattingCanBeSwitchedOff)
{
    TFme_Fontes fontes;
    std::vector<int> alinhamentos;
    std::vector<int> passos;
    fontes.AoAlinhar = [&](TFme_Fontes&, int v) { alinhamentos.push_back(v); };
    fontes.AoAlterarEspacamento = [&](TFme_Fontes&, int p) { passos.push_back(p); };
    fontes.Btn_AlinhaEsquerda()->click();
    fontes.Btn_AlinhaDireita()->click();
    fontes.Btn_AlinhaCentro()->click();
    fontes.Btn_AumntaDistancia()->click();
    fontes.Btn_DiminuiDistancia()->click();
    // Alignment notifies 0, 1 and 2 for left, right and centre; spacing notifies +1 and -1.
    EXPECT_EQ(alinhamentos, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(passos, (std::vector<int>{1, -1}));
    EXPECT_FALSE(fontes.Btn_AlinhaCentro()->icon().isNull());

    fontes.HabilitarFormatacao(false);
    for (QToolButton* b :
         {fontes.Btn_AlinhaEsquerda(), fontes.Btn_AlinhaCentro(), fontes.Btn_AlinhaDireita(),
          fontes.Btn_AumntaDistancia(), fontes.Btn_DiminuiDistancia()}) {
        EXPECT_FALSE(b->isEnabled());
    }
    // Switching formatting off leaves the font arrows usable.
    EXPECT_TRUE(fontes.Sbt_DIVISAO()->isEnabled());
}

TEST(Graficos, OnlyTheUsersClicksAndTheResetNotify)
{
    TFme_Graficos graficos;
    std::vector<bool> avisos;
    graficos.AoAlterar = [&](TFme_Graficos& g) { avisos.push_back(g.Habilitado()); };
    EXPECT_TRUE(graficos.Btn_Desabilitar()->isChecked());
    // MostrarModo checks the button without notifying.
    graficos.MostrarModo(true);
    EXPECT_TRUE(graficos.Btn_Habilitar()->isChecked());
    EXPECT_TRUE(avisos.empty());
    graficos.Btn_Desabilitar()->click();
    graficos.Btn_Habilitar()->click();
    graficos.Reiniciar();
    // Each notice reports the state at that moment; the list ends with false after Reiniciar, and
    // the thickness is 0 afterwards.
    EXPECT_EQ(avisos, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(graficos.Espessura(), 0);
}

TEST(Rolagem, DisablingForExtrasSilencesAndRestores)
{
    TFme_Rolagem rolagem;
    std::vector<bool> avisos;
    rolagem.AoAlterar = [&](TFme_Rolagem& r) { avisos.push_back(r.Rolando()); };
    rolagem.Btn_Rolar()->click();
    // Desabilitar turns scrolling off and greys the buttons without a notice; a DefinirRolagem
    // made while disabled is kept until Habilitar.
    rolagem.Desabilitar();
    EXPECT_FALSE(rolagem.Rolando());
    EXPECT_FALSE(rolagem.Btn_Rolar()->isEnabled());
    rolagem.DefinirRolagem(true); // held off while disabled
    rolagem.Habilitar();
    EXPECT_TRUE(rolagem.Rolando());
    EXPECT_TRUE(rolagem.Btn_Rolar()->isChecked());
    EXPECT_TRUE(rolagem.Btn_NaoRolar()->isEnabled());
    rolagem.Btn_NaoRolar()->click();
    // Only the two clicks notify: on, then off.
    EXPECT_EQ(avisos, (std::vector<bool>{true, false}));
}

} // namespace

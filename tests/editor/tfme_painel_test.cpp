// The editor frame: models and sizes, binding the tools, scrolling, the
// simulator, the popup menu and the appearance variant.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "idiomas.h"
#include "matrixpicture.h"
#include "spinarrows.h"
#include "tfme_coresled.h"
#include "tfme_fontes.h"
#include "tfme_graficos.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"

namespace {

// Picks a model by its shown text, then calls Cbo_ModeloChange itself, because setting the index
// from code is not relied on to run the change handler. The ASSERT leaves only this helper, so a
// missing name fails the test while the caller goes on with the model it had before.
void EscolherModelo(TFme_Painel& painel, const QString& texto)
{
    // findText gives -1 when no entry has this text, and the assert below reports the name that
    // was not found.
    const int indice = painel.Cbo_Modelo()->findText(texto);
    ASSERT_GE(indice, 0) << texto.toStdString();
    painel.Cbo_Modelo()->setCurrentIndex(indice);
    painel.Cbo_ModeloChange();
}

// The list has 18 entries, from 8x40 at index 0 to 16x128 at index 17. The front panel's 16x96
// sits at index 16, and the loop below checks that index again after each refill.
TEST(PainelEditor, ModelListOffersTheEighteenSizes)
{
    EditorDemo demo;
    QComboBox* lista = demo.painel->Cbo_Modelo();
    ASSERT_EQ(lista->count(), 18);
    EXPECT_EQ(lista->itemText(0), QStringLiteral("Modelo 8x40"));
    EXPECT_EQ(lista->itemText(8), QStringLiteral("Modelo 13x28"));
    EXPECT_EQ(lista->itemText(17), QStringLiteral("Modelo 16x128"));
    // The front panel 16 x 96 shows its model.
    EXPECT_EQ(lista->currentText(), QStringLiteral("Modelo 16x96"));

    // The names follow the language when the list is refilled; the shown
    // model is found again by its name in the new language.
    const std::pair<int, const char*> idiomas[] = {
        {1, "Modelo 8x40"}, {2, "Type 8x40"}, {0, "Modelo 8x40"}};
    // The languages go 1, 2, 0, so the loop ends back on language 0. The language is global state,
    // and later tests in the run expect its Portuguese texts. Reiniciar(false) refills the list
    // and VincularAtivo binds it to the active matrix again. Index 16 must come back in every
    // language, which shows the shown model is found again by its translated name.
    for (const auto& [idioma, primeiro] : idiomas) {
        TIdiomas::DefinirIdioma(idioma);
        demo.painel->Reiniciar(false);
        demo.painel->VincularAtivo();
        EXPECT_EQ(lista->itemText(0), QString::fromLatin1(primeiro)) << idioma;
        EXPECT_EQ(lista->currentIndex(), 16) << idioma;
    }
}

// For each model the front matrix must take the rows, columns and font, and the font tool and both
// size labels must show them. The widget must resize at the demo's 7 pixels per LED, and the list
// must stay enabled.
TEST(PainelEditor, ChoosingAModelResizesTheActiveMatrixWithItsFont)
{
    struct Caso {
        const char* modelo;
        int linhas, colunas;
        TTipoFonte fonte;
    };
    const Caso casos[] = {
        {"Modelo 13x96", 13, 96, tfLumivaria13x7},
        {"Modelo 8x40", 8, 40, tfLumivaria8x7},
        {"Modelo 11x112", 11, 112, tfLumivaria11x6},
        {"Modelo 16x128", 16, 128, tfLumivaria16x7},
    };
    EditorDemo demo;
    for (const Caso& caso : casos) {
        EscolherModelo(*demo.painel, QString::fromLatin1(caso.modelo));
        const TFlexLed& m = demo.frente().Matriz();
        EXPECT_EQ(m.NroLinhas(), caso.linhas) << caso.modelo;
        EXPECT_EQ(m.NroColunas(), caso.colunas) << caso.modelo;
        EXPECT_EQ(m.FonteUtilizada(), caso.fonte) << caso.modelo;
        EXPECT_EQ(demo.painel->Fme_Fontes()->Fonte(), caso.fonte);
        EXPECT_EQ(demo.painel->Lbl_LINHAS1()->text(), QString::number(caso.linhas));
        EXPECT_EQ(demo.painel->Lbl_COLUNAS1()->text(), QString::number(caso.colunas));
        // The size is columns times 7 by rows times 7: 13x96 gives 672 by 91, and 16x128 gives 896
        // by 112.
        EXPECT_EQ(demo.frente().size(), QSize(caso.colunas * 7, caso.linhas * 7));
        EXPECT_TRUE(demo.painel->Cbo_Modelo()->isEnabled());
    }
    // The side panel stayed as it was.
    EXPECT_EQ(demo.lado().Matriz().NroColunas(), 80);
}

// Starting from 13x96, one column up gives 13x97, which matches no model, so the selection drops
// to -1. One column down is 13x96 again, and the list finds and shows that model.
TEST(PainelEditor, StepsOffTheModelsClearTheSelection)
{
    EditorDemo demo;
    EscolherModelo(*demo.painel, QStringLiteral("Modelo 13x96"));
    demo.painel->Sbt_COLUNASTopClick();
    EXPECT_EQ(demo.frente().Matriz().NroColunas(), 97);
    EXPECT_EQ(demo.painel->Cbo_Modelo()->currentIndex(), -1);
    demo.painel->Sbt_COLUNASBottomClick();
    EXPECT_EQ(demo.painel->Cbo_Modelo()->currentText(), QStringLiteral("Modelo 13x96"));

    // Up to 16 rows the rows pick the font; above, the font stays.
    std::vector<TTipoFonte> fontes;
    // The rows start at 13, since the column steps left them alone, so four steps give 14, 15, 16
    // and 17 rows. The font is 16x7 at each of them: picked by the rows up to 16, and kept at 17.
    for (int i = 0; i < 4; ++i) {
        demo.painel->Sbt_LINHASTopClick();
        fontes.push_back(demo.frente().Matriz().FonteUtilizada());
    }
    EXPECT_EQ(fontes, (std::vector<TTipoFonte>{tfLumivaria16x7, tfLumivaria16x7, tfLumivaria16x7,
                                               tfLumivaria16x7}));
    // At 17 rows a font chosen by hand must survive a later size step, because above 16 rows the
    // rows no longer pick the font.
    demo.painel->Fme_Fontes()->DefinirFonte(tfLumivaria5x5);
    demo.painel->Sbt_COLUNASTopClick();
    EXPECT_EQ(demo.frente().Matriz().NroLinhas(), 17);
    EXPECT_EQ(demo.frente().Matriz().FonteUtilizada(), tfLumivaria5x5);
    // One row is as low as the arrows go.
    for (int i = 0; i < 30; ++i) {
        // Thirty steps down from 17 rows would pass zero, but the count stops at 1.
        demo.painel->Sbt_LINHASBottomClick();
    }
    EXPECT_EQ(demo.frente().Matriz().NroLinhas(), 1);
}

// The side matrix first gets a division and colours the front lacks. The checks after the click
// can then only pass if the tools were bound to the side panel: panel 2, 80 columns, model 8x80,
// division 32 and main colour red.
TEST(PainelEditor, ClickingAMatrixMakesItActiveAndBindsTheTools)
{
    EditorDemo demo;
    demo.lado().Matriz().SetRolagem(tsNenhum);
    demo.lado().Matriz().DefinirCores(kCorVerde, kCorVermelha, kCorPreta);
    demo.lado().Matriz().SetDivisaoNaColuna(32);
    QTest::mouseClick(&demo.lado(), Qt::LeftButton, Qt::NoModifier, CentroDoLed(1, 1));
    EXPECT_EQ(demo.painel->NumeroPainelAtivo(), 2);
    EXPECT_EQ(demo.painel->Lbl_COLUNAS1()->text(), QStringLiteral("80"));
    EXPECT_EQ(demo.painel->Cbo_Modelo()->currentText(), QStringLiteral("Modelo 8x80"));
    EXPECT_EQ(demo.painel->Fme_CoresLED()->ColunaDivisao(), 32);
    EXPECT_EQ(demo.painel->Fme_CoresLED()->CorPrincipal(), kCorVermelha);
    // Typing now goes to the side panel.
    QTest::keyClicks(&demo.lado(), QStringLiteral("X"));
    // The keystrokes went to the side matrix only; the front still has an empty text.
    EXPECT_EQ(demo.lado().Matriz().Rotulo(), "X");
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "");
}

// Graphics mode reaches both matrices, not only the active one, with pen width 0. A click then
// lights the LED under the pointer, and turning graphics off puts both matrices back in text mode.
TEST(PainelEditor, GraphicsSwitchEveryMatrixAndBack)
{
    EditorDemo demo;
    demo.painel->Fme_Graficos()->Btn_Habilitar()->click();
    EXPECT_EQ(demo.frente().Matriz().Modo(), ModoGrafico);
    EXPECT_EQ(demo.lado().Matriz().Modo(), ModoGrafico);
    EXPECT_EQ(demo.lado().Matriz().EspessuraLapis(), 0);
    QTest::mouseClick(&demo.lado(), Qt::LeftButton, Qt::NoModifier, CentroDoLed(2, 3));
    EXPECT_TRUE(demo.lado().Matriz().Led(2, 3, true)->Acesa());
    demo.painel->Fme_Graficos()->Btn_Desabilitar()->click();
    EXPECT_EQ(demo.frente().Matriz().Modo(), ModoTexto);
    EXPECT_EQ(demo.lado().Matriz().Modo(), ModoTexto);
}

// Each language builds a fresh EditorDemo after DefinirIdioma, so the menu is made in that
// language. Entry 3 is the separator, with empty text. The slot frame's clear button shows entry
// 4's text up to the tab, such as "Limpar".
TEST(PainelEditor, ThePopupSpeaksTheLanguage)
{
    const struct {
        int idioma;
        const char* entradas[5];
    } casos[] = {
        {0, {"Alinha Esquerda\tF5", "Alinha Centro\tF6", "Alinha Direita\tF7", "", "Limpar\tF8"}},
        {1,
         {"Alinear a la Izquierda\tF5", "Centrar\tF6", "Alinear a la Derecha\tF7", "",
          "Limpiar\tF8"}},
        {2, {"Align Left\tF5", "Centre\tF6", "Align Right\tF7", "", "Clear\tF8"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        TIdiomas::DefinirIdioma(c.idioma);
        EditorDemo demo;
        const QList<QAction*> entradas = demo.painel->PopupMenu1()->actions();
        ASSERT_GE(entradas.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(entradas[i]->text(), QString::fromUtf8(c.entradas[i])) << i;
        }
        EXPECT_EQ(
            demo.painel->Fme_Rotativo()->findChild<QToolButton*>("Btn_LimparRotativo")->text(),
            QString::fromUtf8(c.entradas[4]).section('\t', 0, 0));
    }
    // Language 0 is restored for the tests that run after this one.
    TIdiomas::DefinirIdioma(0);
}

// The popup has eight actions: three alignments, a separator, the slot frame's own clear action,
// one more at index 5, then copy and paste panel. While the simulator runs, a right click opens
// nothing. Once it stops, the menu opens, and the click draws nothing on the matrix.
TEST(PainelEditor, RightClickOpensThePopupExceptInTheSimulator)
{
    EditorDemo demo;
    QMenu* menu = demo.painel->PopupMenu1();
    ASSERT_EQ(menu->actions().size(), 8);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Alinha Esquerda\tF5"));
    EXPECT_TRUE(menu->actions()[3]->isSeparator());
    EXPECT_EQ(menu->actions()[4], demo.painel->Fme_Rotativo()->Act_Limpar());
    EXPECT_EQ(menu->actions()[6], demo.painel->Act_CopiarPainel());
    EXPECT_EQ(menu->actions()[7], demo.painel->Act_ColarPainel());

    demo.painel->Btn_IniciaSimuladorClick();
    QTest::mouseClick(&demo.frente(), Qt::RightButton, Qt::NoModifier, CentroDoLed(2, 2));
    EXPECT_FALSE(menu->isVisible());
    demo.painel->Btn_FinalizaSimuladorClick();
    QTest::mouseClick(&demo.frente(), Qt::RightButton, Qt::NoModifier, CentroDoLed(2, 2));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    EXPECT_TRUE(demo.frente().Matriz().EstaVazio());
}

// Scrolling mode sets tsEsquerda, disables the slot frame and centre alignment, and keeps the
// division arrows enabled. The simulator ticks every 5 ms and moves the view one column per tick.
TEST(PainelEditor, ScrollingSimulatorWalksTheViewColumnAtFiveMilliseconds)
{
    EditorDemo demo;
    demo.painel->Fme_Rolagem()->Btn_Rolar()->click();
    TFlexLed& m = demo.frente().Matriz();
    EXPECT_EQ(m.Rolagem(), tsEsquerda);
    EXPECT_FALSE(demo.painel->Fme_Rotativo()->isEnabled());
    EXPECT_FALSE(demo.painel->Fme_Fontes()->Btn_AlinhaCentro()->isEnabled());
    EXPECT_TRUE(demo.painel->Fme_Fontes()->Sbt_DIVISAO()->isEnabled());
    m.Led(5, 3, true)->SetAcesa(true);
    // The cursor is put at column 9 before the simulator starts, so the check after it stops shows
    // the cursor is given back unchanged.
    m.DefinirColunaCursor(9);

    demo.painel->Btn_IniciaSimuladorClick();
    EXPECT_TRUE(demo.painel->Btn_IniciaSimulador()->isChecked());
    EXPECT_EQ(m.Modo(), ModoSimulador);
    EXPECT_EQ(demo.painel->Tmr_Simulador()->interval(), 5);
    EXPECT_TRUE(demo.painel->Tmr_Simulador()->isActive());
    // Starting the simulator already took one step, so the first view column is 2. Four ticks give
    // 3, 4, then 1 again and 2, so the view wraps after column 4.
    std::vector<int> vistas{m.ColunaInicial()};
    for (int i = 0; i < 4; ++i) {
        demo.painel->Tmr_SimuladorTimer();
        vistas.push_back(m.ColunaInicial());
    }
    EXPECT_EQ(vistas, (std::vector<int>{2, 3, 4, 1, 2})); // the start already took one step

    demo.painel->Btn_FinalizaSimuladorClick();
    EXPECT_FALSE(demo.painel->Tmr_Simulador()->isActive());
    EXPECT_TRUE(demo.painel->Btn_FinalizaSimulador()->isChecked());
    EXPECT_EQ(m.Modo(), ModoTexto);
    EXPECT_EQ(m.ColunaCursor(), 9);

    // While extra messages are listed scrolling cannot be chosen; back on
    // destinations, the buttons reach the matrix again.
    demo.painel->Fme_Rolagem()->Btn_NaoRolar()->click();
    // Disabling and enabling the scrolling frame stands for the extra-message list coming and
    // going. Afterwards Btn_Rolar must still reach the matrix.
    demo.painel->Fme_Rolagem()->Desabilitar();
    demo.painel->Fme_Rolagem()->Habilitar();
    demo.painel->Fme_Rolagem()->Btn_Rolar()->click();
    EXPECT_EQ(m.Rolagem(), tsEsquerda);

    // Scrolling off clears the matrix and gives the formatting back.
    demo.painel->Fme_Rolagem()->Btn_NaoRolar()->click();
    // Turning scrolling off empties the matrix, the lit LED included, and enables the slot frame
    // and centre alignment again.
    EXPECT_EQ(m.Rolagem(), tsNenhum);
    EXPECT_TRUE(m.EstaVazio());
    EXPECT_TRUE(demo.painel->Fme_Rotativo()->isEnabled());
    EXPECT_TRUE(demo.painel->Fme_Fontes()->Btn_AlinhaCentro()->isEnabled());
}

// The front gets "A" in slot 1 and "B" in slot 2, and the side gets "S" in slot 1 only. The
// simulator alternates the two filled front slots, with intervals from their own times: 2000 ms,
// then 3000 ms. The side shows "S" only while slot 1 is on.
TEST(PainelEditor, RotatingSimulatorAlternatesTheFilledSlots)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    // Front: slot 1 "A", slot 2 "B" shown 3 s; side: slot 1 "S" only.
    Digitar(demo.lado(), QStringLiteral("S"));
    Digitar(demo.frente(), QStringLiteral("A"));
    // The next-slot action moves to slot 2 before "B" is typed.
    rotativo.Act_ProximoExecute();
    Digitar(demo.frente(), QStringLiteral("B"));
    // Raises slot 2's time from the 2 s default to 3 s, which gives the 3000 ms interval below.
    rotativo.Sbt_TEMPOEXPTopClick();
    // Going back to slot 1 makes the simulator start from the first slot.
    rotativo.Rbt_RotativoClick(1);
    ASSERT_EQ(demo.frente().Matriz().Rotulo(), "A");
    ASSERT_EQ(rotativo.SlotAtual(), 1);
    std::vector<bool> avisos; // the start button's state as the owner sees it
    // OnSimulador is called on start and on stop, and records whether the start button is checked
    // at that moment: true, then false.
    demo.painel->OnSimulador = [&](TFme_Painel& p) {
        avisos.push_back(p.Btn_IniciaSimulador()->isChecked());
    };

    demo.painel->Btn_IniciaSimuladorClick();
    EXPECT_EQ(avisos, std::vector<bool>{true});
    std::vector<std::pair<int, std::string>> vistos;
    std::vector<int> intervalos;
    for (int i = 0; i < 4; ++i) {
        vistos.emplace_back(rotativo.SlotAtual(), demo.frente().Matriz().Rotulo());
        intervalos.push_back(demo.painel->Tmr_Simulador()->interval());
        EXPECT_EQ(demo.lado().Matriz().Rotulo(), vistos.back().first == 1 ? "S" : "") << i;
        demo.painel->Tmr_SimuladorTimer();
    }
    EXPECT_EQ(vistos,
              (std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "B"}, {1, "A"}, {2, "B"}}));
    EXPECT_EQ(intervalos, (std::vector<int>{2000, 3000, 2000, 3000}));
    EXPECT_NE(rotativo.Registro(2, 2, false), nullptr); // made when slot 2 was first shown
    EXPECT_EQ(rotativo.Registro(1, 3, false), nullptr);

    // Stopping through the button's click, not the handler, must also notify the owner, go back to
    // slot 1, and leave text mode with "A" shown.
    demo.painel->Btn_FinalizaSimulador()->click();
    EXPECT_EQ(avisos, (std::vector<bool>{true, false}));
    EXPECT_EQ(rotativo.SlotAtual(), 1);
    EXPECT_EQ(demo.frente().Matriz().Modo(), ModoTexto);
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "A");
}

// Two steps down from 2 s give 0 s for slot 1. With zero exposure the simulator counts as on, but
// it keeps slot 1 and leaves the timer inactive with interval 0. The test stops the simulator
// before its end.
TEST(PainelEditor, ZeroExposureHoldsTheSlot)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    Digitar(demo.frente(), QStringLiteral("A"));
    rotativo.Sbt_TEMPOEXPBottomClick();
    rotativo.Sbt_TEMPOEXPBottomClick();
    rotativo.Act_ProximoExecute();
    Digitar(demo.frente(), QStringLiteral("B"));
    rotativo.Rbt_RotativoClick(1);
    demo.painel->Btn_IniciaSimuladorClick();
    EXPECT_EQ(rotativo.SlotAtual(), 1);
    EXPECT_EQ(demo.painel->Tmr_Simulador()->interval(), 0);
    EXPECT_FALSE(demo.painel->Tmr_Simulador()->isActive());
    EXPECT_TRUE(demo.painel->SimuladorLigado());
    demo.painel->Btn_FinalizaSimuladorClick();
}

// Enabling the column division sets 28 on the front only, with green at the division, yellow LEDs
// and a black background. Index 3 of the first colour list gives red LEDs. The side keeps division
// 0.
TEST(PainelEditor, ColourAndDivisionReachTheActiveMatrix)
{
    EditorDemo demo;
    TFme_CoresLED& cores = *demo.painel->Fme_CoresLED();
    cores.btnHabilitarDivColuna()->click();
    TFlexLed& m = demo.frente().Matriz();
    EXPECT_EQ(m.DivisaoNaColuna(), 28);
    EXPECT_EQ(m.CorLedNaDivisao(), kCorVerde);
    EXPECT_EQ(m.CorLed(), kCorAmarela);
    EXPECT_EQ(m.CorFundo(), kCorPreta);
    cores.Cbo_CorLED1()->setCurrentIndex(3);
    EXPECT_EQ(m.CorLed(), kCorVermelha);
    EXPECT_EQ(demo.lado().Matriz().DivisaoNaColuna(), 0);
}

// The 16x20 drawing of "II" must change after one step more spacing and match again after one step
// back. Right alignment puts the last lit column past 80. The lower division arrow changes the
// font to tfLumivaria13x9.
TEST(PainelEditor, FontAlignmentAndSpacingReachTheActiveMatrix)
{
    EditorDemo demo;
    TFlexLed& m = demo.frente().Matriz();
    Digitar(demo.frente(), QStringLiteral("II"));
    const std::string estreito = Desenho(m, 16, 20);
    demo.painel->Fme_Fontes()->Btn_AumntaDistancia()->click();
    EXPECT_NE(Desenho(m, 16, 20), estreito);
    demo.painel->Fme_Fontes()->Btn_DiminuiDistancia()->click();
    EXPECT_EQ(Desenho(m, 16, 20), estreito);
    demo.painel->Fme_Fontes()->Btn_AlinhaDireita()->click();
    EXPECT_EQ(m.Alinhamento(), taRightJustify);
    EXPECT_EQ(m.UltimaColunaAcesa() > 80, true);
    demo.painel->Fme_Fontes()->Sbt_DIVISAO()->Baixo()->click();
    EXPECT_EQ(m.FonteUtilizada(), tfLumivaria13x9);
}

// What the screen shows at the centre of each LED place of rows 1..linhas,
// places 1..lugares: 'g' green, 'r' red, '.' dark, '?' anything else.
std::string NaTela(LedMatrixWidget& widget, int linhas, int lugares)
{
    // The widget is rendered, not read from the model, so the result is what the screen shows.
    const QImage imagem = widget.grab().toImage();
    std::string tela;
    for (int linha = 1; linha <= linhas; ++linha) {
        for (int lugar = 1; lugar <= lugares; ++lugar) {
            const QColor cor = imagem.pixelColor(CentroDoLed(linha, lugar));
            // Only exact colours are named; a blended or dimmed pixel at a centre shows as '?' and
            // makes the comparison fail.
            tela += cor == QColor(0, 255, 0)   ? 'g'
                    : cor == QColor(255, 0, 0) ? 'r'
                    : cor == QColor(0, 0, 0)   ? '.'
                                               : '?';
        }
        tela += '\n';
    }
    return tela;
}

// With the division at 28, places 1 to 27 are the fixed part, drawn green, while the scrolling
// part is red. The picture of those places, taken before scrolling, must not change while typing
// moves the view or while the simulator steps.
TEST(PainelEditor, ScrollingTextNeverCoversTheFixedPartLeftOfTheDivision)
{
    EditorDemo demo;
    TFme_CoresLED& cores = *demo.painel->Fme_CoresLED();
    cores.btnHabilitarDivColuna()->click();  // 28, green on the left
    cores.Cbo_CorLED1()->setCurrentIndex(3); // red on the right
    TFlexLed& m = demo.frente().Matriz();
    Digitar(demo.frente(), QStringLiteral("12"));
    const std::string fixa = NaTela(demo.frente(), 16, 27);
    ASSERT_NE(fixa.find('g'), std::string::npos);
    ASSERT_EQ(fixa.find('r'), std::string::npos);

    demo.painel->Fme_Rolagem()->Btn_Rolar()->click();
    // The cursor is moved right until it passes column 28, so the next text lands in the scrolling
    // part, after the division.
    while (m.ColunaCursor() <= 28) {
        QTest::keyClick(&demo.frente(), Qt::Key_Right);
    }
    QTest::keyClicks(&demo.frente(), QStringLiteral("PRACA DA SE VIA AV PAULISTA"));
    ASSERT_GT(m.ColunaInicial(), 1) << "the view follows the text";
    EXPECT_EQ(NaTela(demo.frente(), 16, 27), fixa) << "while typing";

    demo.painel->Btn_IniciaSimuladorClick();
    // The picture is checked every 7 ticks until the view has passed the last lit column plus 3.
    // ASSERT stops at the first frame where the fixed part changed.
    for (int passo = 0; passo < m.UltimaColunaAcesa() + 3; passo += 7) {
        for (int i = 0; i < 7; ++i) {
            demo.painel->Tmr_SimuladorTimer();
        }
        ASSERT_EQ(NaTela(demo.frente(), 16, 27), fixa)
            << "simulator, view column " << m.ColunaInicial();
    }
    demo.painel->Btn_FinalizaSimuladorClick();
    EXPECT_EQ(NaTela(demo.frente(), 16, 27), fixa);
}

// Address 3 has no matrix, while 5 and 0 give the same widget as 1, even though the side's caption
// lists addresses 2 and 5.
TEST(PainelEditor, MatrixLookupAndRebuildingThePanelSet)
{
    EditorDemo demo;
    EXPECT_EQ(demo.painel->Matriz(3), nullptr);
    EXPECT_EQ(demo.painel->Matriz(5), demo.painel->Matriz(1)); // not a first address
    EXPECT_EQ(demo.painel->Matriz(0), demo.painel->Matriz(1));
    EXPECT_EQ(demo.painel->Rotulo(2)->text(),
              QString::fromUtf8("Lateral (Endere\xC3\xA7os:2 e 5)"));

    LedMatrixWidget* lado = demo.painel->Matriz(2);
    Digitar(*lado, QStringLiteral("Z"));
    // After rebuilding, the side keeps its widget but loses its text, and the new matrix at 16
    // gets LED size 7. Address 1 is gone, so the side becomes active, with its caption above it
    // and its left edge at 10.
    TFme_Painel::Presencas presentes{};
    presentes[1] = true;  // side stays
    presentes[10] = true; // internal 3 arrives
    demo.painel->MontarPaineis(presentes);
    EXPECT_EQ(demo.painel->Matriz(2), lado);
    EXPECT_TRUE(lado->Matriz().EstaVazio());
    ASSERT_NE(demo.painel->Matriz(16), nullptr);
    EXPECT_EQ(demo.painel->Matriz(16)->Matriz().TamanhoLed(), 7);
    EXPECT_EQ(demo.painel->Matriz(1), nullptr);
    EXPECT_EQ(demo.painel->PainelAtivo(), lado);
    EXPECT_LT(demo.painel->Rotulo(2)->geometry().bottom(), lado->geometry().top());
    EXPECT_EQ(lado->geometry().left(), 10);
}

TEST(PainelEditor, HeaderAndFooterFitTheSmallestDesktop)
{
    EditorDemo demo;
    // 1024 pixels is the width both bars must fit within.
    EXPECT_LE(demo.painel->Pnl_Cabecalho()->minimumSizeHint().width(), 1024);
    EXPECT_LE(demo.painel->Pnl_Rodape()->minimumSizeHint().width(), 1024);
}

TEST(PainelEditor, AppearanceVariantFollowsTheProgramName)
{
    EditorDemo demo;
    const QColor azul(0, 0, 255);
    // The name "letreiro" gives a blue header. The other name gives another colour, and the footer
    // always takes the header's colour.
    demo.painel->AplicarAparencia(QStringLiteral("letreiro"));
    EXPECT_EQ(demo.painel->Pnl_Cabecalho()->palette().color(QPalette::Window), azul);
    demo.painel->AplicarAparencia(QStringLiteral("Lumivaria10.exe"));
    EXPECT_NE(demo.painel->Pnl_Cabecalho()->palette().color(QPalette::Window), azul);
    EXPECT_EQ(demo.painel->Pnl_Rodape()->palette().color(QPalette::Window),
              demo.painel->Pnl_Cabecalho()->palette().color(QPalette::Window));
}

} // namespace

// This test sits outside the anonymous namespace but uses the same fixture and helpers.
TEST(PainelEditor, AfterTheSimulatorTheScreenShowsTheTextAsItIs)
{
    // The simulator leaves the view at column 1 with the cursor at the end
    // of a text longer than the panel. Erasing from there brings the view to
    // the cursor, and the screen shows the text's own LEDs there: the same
    // picture as erasing without the simulator, seen from the same column.
    struct Caso {
        const char* nome;
        int divisao;
    };
    const Caso casos[] = {{"with a division", 28}, {"without a division", 0}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // demos[0] only erases, while demos[1] runs seven simulator ticks before erasing. Both
        // must end with the same text.
        EditorDemo demos[2];
        for (int simular = 0; simular < 2; ++simular) {
            EditorDemo& demo = demos[simular];
            demo.painel->Fme_Rolagem()->Btn_Rolar()->click();
            LedMatrixWidget& w = demo.frente();
            w.Matriz().SetDivisaoNaColuna(caso.divisao);
            Digitar(w, QStringLiteral("175 JARDIM AMERICA"));
            if (simular) {
                demo.painel->Btn_IniciaSimuladorClick();
                for (int i = 0; i < 7; ++i) {
                    demo.painel->Tmr_SimuladorTimer();
                }
                demo.painel->Btn_FinalizaSimuladorClick();
            }
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(&w, Qt::Key_Backspace);
            }
            EXPECT_EQ(w.Matriz().Rotulo(), "175 JARDIM AMER");
        }
        TFlexLed& apos = demos[1].frente().Matriz();
        const int vista = apos.ColunaInicial();
        EXPECT_GE(vista, 1) << "the text shifted right behind blank columns";
        EXPECT_GE(apos.ColunaCursor(), vista);
        EXPECT_LE(apos.ColunaCursor(), vista + apos.NroColunas()) << "the cursor is in view";
        TFlexLed& sem = demos[0].frente().Matriz();
        // The plain demo is set to the simulated view column, so the comparison checks the lit
        // LEDs, not where each view stands.
        sem.DefinirColunaInicial(vista);
        MatrixPicture mostrado;
        MatrixPicture esperado;
        // Each MatrixPicture renders its matrix, and the two results must be equal for the screen
        // to show the text's own LEDs.
        EXPECT_TRUE(mostrado.Render(apos) == esperado.Render(sem))
            << "the screen shows other LEDs than the text";
    }
}

// Rotating texts: slot records made on demand, choosing, clearing, the
// exposure time and the required owner event.
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "errorreport.h"
#include "tfme_coresled.h"
#include "tfme_rotativo.h"

namespace {

// Walks Registros() in its stored order and keeps the slot numbers of one panel, so tests see the
// order in which records were made as well as which exist. For example, {1, 3, 2} means slot 3 was
// made before the gap slot 2.
std::vector<int> SlotsDoPainel(const TFme_Rotativo& rotativo, int painel)
{
    std::vector<int> numeros;
    for (const auto& registro : rotativo.Registros()) {
        if (registro->Painel == painel) {
            numeros.push_back(registro->Numero);
        }
    }
    return numeros;
}

// Each direction must map to its code and back again. Code 5 has no direction in this table, and
// every unlisted code, negatives and 255 included, must read back as tsNenhum.
TEST(Rotativo, DirectionCodesRoundTrip)
{
    const std::pair<TRolagem, int> casos[] = {
        {tsNenhum, 0}, {tsEsquerda, 1}, {tsBaixo, 2}, {tsCima, 3}, {tsDireita, 4}, {tsHorario, 6},
    };
    for (const auto& [rolagem, codigo] : casos) {
        EXPECT_EQ(TFme_Rotativo::CodigoSentido(rolagem), codigo);
        EXPECT_EQ(TFme_Rotativo::RolagemDoCodigo(codigo), rolagem);
    }
    for (int outro : {5, 7, -1, 255}) {
        EXPECT_EQ(TFme_Rotativo::RolagemDoCodigo(outro), tsNenhum) << outro;
    }
}

// Every one of the four operations must throw this exact text before changing anything: no record
// is made and GuardarAntesDeTrocar stays false. Afterwards, only OnRetornaPainelAtivo is set.
TEST(Rotativo, MissingActivePanelEventRaisesThePortugueseErrorAndChangesNothing)
{
    TFme_Rotativo rotativo;
    const std::string esperado =
        "ATEN\xC7\xC3O:\r\nO evento \"OnRetornaPainelAtivo\" n\xE3o foi informado.";
    const std::vector<std::function<void()>> operacoes = {
        [&] { rotativo.SelecionarSlot(1, true); },
        [&] { rotativo.Sbt_TEMPOEXPTopClick(); },
        [&] { rotativo.Sbt_TEMPOEXPBottomClick(); },
        [&] { rotativo.Reiniciar(); },
    };
    for (const auto& operacao : operacoes) {
        try {
            operacao();
            ADD_FAILURE() << "no error";
        } catch (const ErrorReport& erro) {
            EXPECT_EQ(std::string(erro.what()), esperado);
        }
        EXPECT_TRUE(rotativo.Registros().empty());
        EXPECT_FALSE(rotativo.GuardarAntesDeTrocar());
    }
    // The other events are optional.
    rotativo.OnRetornaPainelAtivo = [](TFme_Rotativo&) {
        PaineisAtivos p;
        p.painelAtivo = 1;
        p.presentes[0] = true;
        return p;
    };
    rotativo.Reiniciar();
    rotativo.Act_ProximoExecute();
    rotativo.Act_LimparExecute();
    EXPECT_EQ(rotativo.SlotAtual(), 2);
}

TEST(Rotativo, NewSlotCarriesTheFixedPartLeftOfTheDivision)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    // Turning the division on places it at column 28 in green. The lit LED at column 50 lies right
    // of it and must not be carried into a new slot.
    demo.painel->Fme_CoresLED()->btnHabilitarDivColuna()->click(); // 28, green
    TFlexLed& frente = demo.frente().Matriz();
    Digitar(demo.frente(), QStringLiteral("12"));
    frente.Led(4, 50, true)->SetAcesa(true); // right of the division
    rotativo.Sbt_TEMPOEXPTopClick();
    // The time starts at 2 s, as panel 2 still shows, so two raises give 4.
    rotativo.Sbt_TEMPOEXPTopClick(); // 4 s
    const std::string esquerda = Desenho(frente, 16, 27);

    // Choosing slot 3 makes records for slot 3 and then the gap slot 2, on both panels. On panel 1
    // each copies the active time, the division column and its colour, yet stays marked empty.
    rotativo.Rbt_Rotativo(3)->click();
    EXPECT_EQ(rotativo.SlotAtual(), 3);
    EXPECT_EQ(SlotsDoPainel(rotativo, 1), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(SlotsDoPainel(rotativo, 2), (std::vector<int>{1, 3, 2}));
    for (int slot : {2, 3}) {
        const TCfgRotativo* r = rotativo.Registro(1, slot, false);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Tempo, 4);
        EXPECT_EQ(r->DivisaoNaColuna, 28);
        EXPECT_EQ(r->CorLedNaDivisao, kCorVerde);
        EXPECT_TRUE(r->Vazio);
    }
    EXPECT_EQ(rotativo.Registro(2, 3, false)->Tempo, 2);
    EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("4"));
    // The matrix keeps what lies left of the division and its label. Everything at or past column
    // 28 goes dark.
    EXPECT_EQ(Desenho(frente, 16, 27), esquerda);
    EXPECT_EQ(frente.UltimaColunaAcesa() < 28, true);
    EXPECT_EQ(frente.Rotulo(), "12");
    EXPECT_EQ(frente.DivisaoNaColuna(), 28);
    // Without a division nothing is carried over.
    EXPECT_TRUE(demo.lado().Matriz().EstaVazio());
}

// The time belongs to the active panel only. Four lowerings from 2 stop at 0 instead of going
// negative, and one raise then gives 1. Panel 2 keeps its default of 2.
TEST(Rotativo, ExposureTimeBelongsToTheActivePanelAndStopsAtZero)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    for (int i = 0; i < 4; ++i) {
        rotativo.Sbt_TEMPOEXPBottomClick();
    }
    EXPECT_EQ(rotativo.Registro(1, 1, false)->Tempo, 0);
    EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("0"));
    rotativo.Sbt_TEMPOEXPTopClick();
    EXPECT_EQ(rotativo.Registro(1, 1, false)->Tempo, 1);
    EXPECT_EQ(rotativo.Registro(2, 1, false)->Tempo, 2);
}

// Slot 8 is the last one. Next there does not wrap: it stores "Q" into record 8, clears the empty
// flag and reloads the same slot. Previous then shows the empty slot 7.
TEST(Rotativo, NextAtTheLastSlotStoresAndReloadsIt)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    rotativo.Rbt_Rotativo(8)->click();
    Digitar(demo.frente(), QStringLiteral("Q"));
    rotativo.Act_ProximoExecute();
    EXPECT_EQ(rotativo.SlotAtual(), 8);
    EXPECT_TRUE(rotativo.Rbt_Rotativo(8)->isChecked());
    EXPECT_EQ(rotativo.Registro(1, 8, false)->Rotulo, "Q");
    EXPECT_FALSE(rotativo.Registro(1, 8, false)->Vazio);
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "Q");
    rotativo.Act_AnteriorExecute();
    EXPECT_EQ(rotativo.SlotAtual(), 7);
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "");
}

// A to D go into slots 1 to 4. Clearing slot 2 moves C and D down one place and removes the last
// record on both panels. Slot 2 stays selected and now shows C.
TEST(Rotativo, ClearingASlotClosesTheGapOnEveryPanel)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    const QString textos[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            rotativo.Act_ProximoExecute();
        }
        Digitar(demo.frente(), textos[i]);
    }
    rotativo.Rbt_Rotativo(2)->click();
    ASSERT_EQ(demo.frente().Matriz().Rotulo(), "B");
    rotativo.Act_LimparExecute();
    EXPECT_EQ(rotativo.SlotAtual(), 2);
    EXPECT_TRUE(rotativo.Rbt_Rotativo(2)->isChecked());
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "C");
    std::vector<std::string> rotulos;
    for (int slot = 1; slot <= 4; ++slot) {
        const TCfgRotativo* r = rotativo.Registro(1, slot, false);
        rotulos.push_back(r ? r->Rotulo : "-");
    }
    EXPECT_EQ(rotulos, (std::vector<std::string>{"A", "C", "D", "-"}));
    EXPECT_EQ(SlotsDoPainel(rotativo, 2).size(), 3u);
    EXPECT_EQ(rotativo.Registro(2, 4, false), nullptr);
}

// Typing on the side panel makes it active, so the label shows its slot 2 time of 2. Clicking the
// front makes the front active, so the label shows 3 while the slot stays 2.
TEST(Rotativo, ClickingAnotherPanelKeepsTheSlotShownAndShowsItsTime)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    Digitar(demo.frente(), QStringLiteral("A"));
    rotativo.Act_ProximoExecute();
    Digitar(demo.frente(), QStringLiteral("B"));
    rotativo.Sbt_TEMPOEXPTopClick(); // front's slot 2: 3 s
    Digitar(demo.lado(), QStringLiteral("s"));
    EXPECT_EQ(rotativo.SlotAtual(), 2);
    EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("2"));
    QTest::mouseClick(&demo.frente(), Qt::LeftButton, Qt::NoModifier, CentroDoLed(1, 1));
    EXPECT_EQ(rotativo.SlotAtual(), 2);
    EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("3"));
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "B");
    EXPECT_EQ(demo.lado().Matriz().Rotulo(), "s");
    // Choosing slot 1 stores each panel's slot 2 and loads slot 1 on both. The side panel's text
    // "s" survives in its record.
    rotativo.Rbt_Rotativo(1)->click();
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "A");
    EXPECT_EQ(demo.lado().Matriz().Rotulo(), "");
    EXPECT_EQ(rotativo.Registro(2, 2, false)->Rotulo, "s");
}

} // namespace

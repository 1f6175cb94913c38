// What users of an editor expect of the panels: a whole panel copied and
// pasted, a click that puts the cursor where it lands, the LED size, and
// slot boxes that show which slots hold text and for how long.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "editorfixture.h"
#include "tfme_rotativo.h"

namespace {

int LedsAcesos(const TFlexLed& m)
{
    int acesos = 0;
    for (const TLed& led : m.Leds()) {
        acesos += led.Acesa() ? 1 : 0;
    }
    return acesos;
}

int LedsAcesosFora(const TFlexLed& m)
{
    int fora = 0;
    for (const TLed& led : m.Leds()) {
        if (led.Acesa() && (led.Linha > m.NroLinhas() || led.Coluna > m.NroColunas())) {
            ++fora;
        }
    }
    return fora;
}

TEST(Comodidades, APastedPanelTakesTheTextsAndLedsAndIsClippedToTheTarget)
{
    struct Caso {
        const char* nome;
        int origem, destino;
        const char* texto;
        bool cortado;
    };
    const Caso casos[] = {
        // 16 x 96 onto 8 x 80: glyphs 16 rows high do not fit on 8 rows and
        // are left out whole, as typing refuses them; nothing of them stays.
        {"the front onto the smaller side", 1, 2, "ABC", true},
        {"the side onto the larger front", 2, 1, "LADO", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EditorDemo demo;
        LedMatrixWidget& origem = *demo.painel->Matriz(caso.origem);
        LedMatrixWidget& destino = *demo.painel->Matriz(caso.destino);
        Digitar(origem, QString::fromLatin1(caso.texto));
        origem.Matriz().Led(2, 40, true)->SetAcesa(true);
        Digitar(destino, QStringLiteral("OLD"));
        demo.painel->CopiarPainel(caso.origem);
        const std::string antes = origem.Matriz().GerarConteudoAceso();

        // The characters whose glyphs lie whole inside the target, and only they.
        std::string cabem;
        for (const TCfgChar& c : origem.Matriz().TextoDigitado()) {
            if (c.LinhaFinal() <= destino.Matriz().NroLinhas()
                && c.ColunaFinal() - 1 <= destino.Matriz().NroColunas()) {
                cabem += c.Caractere;
            }
        }
        ASSERT_EQ(cabem.size() < std::string(caso.texto).size(), caso.cortado);

        EXPECT_EQ(demo.painel->ColarPainel(caso.destino), caso.cortado);
        EXPECT_EQ(destino.Matriz().Rotulo(), cabem) << "what it held is replaced";
        EXPECT_EQ(LedsAcesosFora(destino.Matriz()), 0);
        EXPECT_EQ(origem.Matriz().GerarConteudoAceso(), antes) << "the copy leaves its panel";
        for (const TCfgChar& c : destino.Matriz().TextoDigitado()) {
            const auto& o = origem.Matriz().TextoDigitado()[static_cast<std::size_t>(c.Ordem - 1)];
            EXPECT_EQ(std::tie(c.Linha, c.Coluna, c.Fonte), std::tie(o.Linha, o.Coluna, o.Fonte))
                << c.Caractere << ": same place and font";
        }
        EXPECT_TRUE(destino.Matriz().Led(2, 40, false)->Acesa()) << "the drawn LED came along";
        // A character left out leaves none of its LEDs behind.
        EXPECT_EQ(LedsAcesos(destino.Matriz()), caso.cortado ? 1 : LedsAcesos(origem.Matriz()))
            << Desenho(destino.Matriz(), destino.Matriz().NroLinhas(),
                       destino.Matriz().NroColunas());
        EXPECT_EQ(demo.painel->NumeroPainelAtivo(), caso.destino);
    }
}

TEST(Comodidades, APanelIsPastedOntoAnotherSlotFromTheMenu)
{
    EditorDemo demo;
    Digitar(demo.frente(), QStringLiteral("UM"));
    QAction* colar = demo.painel->Act_ColarPainel();
    EXPECT_FALSE(colar->isEnabled()) << "nothing copied yet";
    // The menu works on the panel it was opened on.
    QTest::mouseClick(&demo.frente(), Qt::RightButton, Qt::NoModifier, CentroDoLed(2, 2));
    demo.painel->PopupMenu1()->hide();
    demo.painel->Act_CopiarPainel()->trigger();
    EXPECT_TRUE(colar->isEnabled());
    QTest::mouseClick(demo.painel->Fme_Rotativo()->Rbt_Rotativo(2), Qt::LeftButton);
    ASSERT_EQ(demo.frente().Matriz().Rotulo(), "");
    colar->trigger();
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "UM");
    QTest::mouseClick(demo.painel->Fme_Rotativo()->Rbt_Rotativo(1), Qt::LeftButton);
    EXPECT_EQ(demo.frente().Matriz().Rotulo(), "UM") << "slot 1 kept its own";
}

TEST(Comodidades, AClickPutsTheCursorBetweenTheCharactersItIsNearest)
{
    EditorDemo demo;
    LedMatrixWidget& frente = demo.frente();
    Digitar(frente, QStringLiteral("ABC"));
    // 16x7 glyphs of 8 columns: A is columns 1 to 8, B 9 to 16. Column 7 is
    // nearer the boundary at 9 than the one at 1; column 4 nearer 1.
    QTest::mouseClick(&frente, Qt::LeftButton, Qt::NoModifier, CentroDoLed(5, 7));
    QTest::keyClicks(&frente, QStringLiteral("X"));
    EXPECT_EQ(frente.Matriz().Rotulo(), "AXBC");
    QTest::mouseClick(&frente, Qt::LeftButton, Qt::NoModifier, CentroDoLed(5, 4));
    QTest::keyClicks(&frente, QStringLiteral("Y"));
    EXPECT_EQ(frente.Matriz().Rotulo(), "YAXBC");
    // Past the text, the cursor goes to its end.
    QTest::mouseClick(&frente, Qt::LeftButton, Qt::NoModifier, CentroDoLed(3, 90));
    QTest::keyClicks(&frente, QStringLiteral("Z"));
    EXPECT_EQ(frente.Matriz().Rotulo(), "YAXBCZ");
}

TEST(Comodidades, TheLedSizeChangesEveryPanelAndTheLayoutFollows)
{
    EditorDemo demo;
    struct Caso {
        int pedido, tamanho;
    };
    for (const Caso caso : {Caso{12, 12}, Caso{40, 16}, Caso{1, 3}, Caso{7, 7}}) {
        SCOPED_TRACE(caso.pedido);
        demo.painel->DefinirTamanhoLed(caso.pedido);
        EXPECT_EQ(demo.painel->TamanhoLed(), caso.tamanho);
        for (LedMatrixWidget* w : {&demo.frente(), &demo.lado()}) {
            EXPECT_EQ(w->Matriz().TamanhoLed(), caso.tamanho);
            EXPECT_EQ(w->width(), w->Matriz().NroColunas() * caso.tamanho);
            EXPECT_EQ(w->height(), w->Matriz().NroLinhas() * caso.tamanho);
        }
        EXPECT_GT(demo.lado().y(), demo.frente().y() + demo.frente().height())
            << "the side panel's caption and matrix moved below the front";
    }
}

TEST(Comodidades, TheSlotBoxesShowWhichSlotsHoldTextAndTheirTimes)
{
    EditorDemo demo;
    TFme_Rotativo& rotativo = *demo.painel->Fme_Rotativo();
    auto marcados = [&] {
        std::string marcas;
        for (int slot = 1; slot <= 8; ++slot) {
            marcas += rotativo.Rbt_Rotativo(slot)->font().bold() ? '#' : '.';
        }
        return marcas;
    };
    auto tempos = [&] {
        QStringList textos;
        for (int slot = 1; slot <= 8; ++slot) {
            textos << rotativo.Lbl_TempoSlot(slot)->text();
        }
        return textos.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(marcados(), "........");
    EXPECT_EQ(tempos(), "2 s|||||||");

    Digitar(demo.lado(), QStringLiteral("L1"));
    EXPECT_EQ(marcados(), "#.......") << "typed on the slot shown, not stored yet";
    QTest::mouseClick(rotativo.Rbt_Rotativo(3), Qt::LeftButton);
    EXPECT_EQ(marcados(), "#.......") << "slots 2 and 3 were made empty";
    EXPECT_EQ(tempos(), "2 s|2 s|2 s|||||");
    Digitar(demo.frente(), QStringLiteral("F3"));
    rotativo.Sbt_TEMPOEXPTopClick();
    EXPECT_EQ(marcados(), "#.#.....");
    EXPECT_EQ(tempos(), "2 s|2 s|3 s|||||") << "the front's times";
    // Another panel active: its own times.
    Digitar(demo.lado(), QString());
    EXPECT_EQ(tempos(), "2 s|2 s|2 s|||||");
    rotativo.Act_LimparExecute();
    EXPECT_EQ(marcados(), "#.......") << "slot 3 cleared on every panel";
}

} // namespace

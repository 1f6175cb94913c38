// Undo and redo: every kind of edit of the panels and every command of the
// destination list, made with real events, is undone to exactly what was
// there before and redone to exactly what it made; the title marks work that
// is not on disk.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <sstream>

#include "designerfixture.h"
#include "spinarrows.h"
#include "tcfgrotativo.h"
#include "tfme_coresled.h"
#include "tfme_fontes.h"
#include "tfme_graficos.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"

namespace {

using store::MemTable;
using testsupport::TempDir;

// Renders one stored cell for the Trabalho dump: an int32 as decimal, a bool as true or false, and
// a string inside single quotes so that spaces at either end stay visible in a failure message.
// Any other alternative, monostate included, falls through to "null".
std::string ValorComoTexto(const store::Value& valor)
{
    if (const auto* i = std::get_if<std::int32_t>(&valor)) {
        return std::to_string(*i);
    }
    if (const auto* b = std::get_if<bool>(&valor)) {
        return *b ? "true" : "false";
    }
    if (const auto* s = std::get_if<std::string>(&valor)) {
        return "'" + *s + "'";
    }
    return "null";
}

// Everything the user's work is made of, as text so that a failure shows
// what differs: each panel's settings and content stream, every slot record,
// the number the editors are bound to and the list's kind, and every row of
// the destination table.
std::string Trabalho(Designer& d)
{
    std::ostringstream saida;
    TFme_Painel& editor = d.Editor();
    // A panel number with no widget in this layout is skipped instead of being dereferenced, so
    // the same dump serves a one-panel designer and a two-panel one.
    for (int p : kNumerosPaineis) {
        LedMatrixWidget* widget = editor.Matriz(p);
        if (!widget) {
            continue;
        }
        const TFlexLed& m = widget->Matriz();
        saida << "panel " << p << " " << m.NroLinhas() << "x" << m.NroColunas() << " font "
              << static_cast<int>(m.FonteUtilizada()) << " colours " << m.CorLed() << "/"
              << m.CorLedNaDivisao() << " division " << m.DivisaoNaColuna() << " scroll "
              << m.Rolagem() << " align " << m.Alinhamento() << "\n  " << m.GerarConteudoAceso()
              << "\n";
    }
    saida << "slot " << editor.Fme_Rotativo()->SlotAtual() << "\n";
    // An absent Conteudo prints as "-", so a record with no content does not read the same as one
    // whose content is empty.
    for (const auto& r : editor.Fme_Rotativo()->Registros()) {
        saida << "record " << r->Painel << "/" << r->Numero << " time " << r->Tempo << " empty "
              << r->Vazio << " label '" << r->Rotulo << "' " << r->Conteudo.value_or("-") << "\n";
    }
    // The text of status panel 1 names the number the editors are bound to. Undoing a load or a
    // removal that moves the editors therefore shows up here even when no table row changes.
    saida << "status " << d.janela.PainelStatus(1)->text().toStdString() << " extras "
          << d.Lista().Extra() << "\n";
    const auto linhas = Linhas(d.Dados());
    const MemTable& tabela = d.Dados().Cds_DestinosExtras();
    // Rows come out in the key order of Linhas, so two dumps match only if the same keys hold the
    // same values.
    for (const auto& [chave, valores] : linhas) {
        saida << "row";
        for (std::size_t i = 0; i < valores.size(); ++i) {
            // Unset fields are left out, and names are taken by position from Cds_DestinosExtras.
            // This relies on each value vector following that table's field order.
            if (!std::holds_alternative<std::monostate>(valores[i])) {
                saida << " " << tabela.Field(static_cast<int>(i)).name << "="
                      << ValorComoTexto(valores[i]);
            }
        }
        saida << "\n";
    }
    return saida.str();
}

void Desfazer(Designer& d)
{
    // The keys go to the main window, not to the undo stack directly, so the shortcut binding is
    // exercised as a user would use it.
    QTest::keyClick(&d.janela, Qt::Key_Z, Qt::ControlModifier);
}

void Refazer(Designer& d, bool comShift)
{
    // Ctrl+Shift+Z when comShift is set, otherwise Ctrl+Y. Act_Refazer carries both as shortcuts,
    // and the last test checks that.
    if (comShift) {
        QTest::keyClick(&d.janela, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        QTest::keyClick(&d.janela, Qt::Key_Y, Qt::ControlModifier);
    }
}

void MarcarSlot(Designer& d, int slot)
{
    // A real mouse click on the slot's radio button, so the slot changes through the same path a
    // user takes.
    QTest::mouseClick(d.Editor().Fme_Rotativo()->Rbt_Rotativo(slot), Qt::LeftButton);
}

// A drag of the pencil over cells of a row, from one column to another.
void Tracar(Designer& d, int painel, int linha, int de, int ate)
{
    LedMatrixWidget& w = *d.Editor().Matriz(painel);
    // Rows and columns are 1-based, and each point is the centre of a cell. With TamanhoLed 5, row
    // 14 and column 20 give x = 19*5+2 = 97 and y = 13*5+2 = 67.
    const int s = w.Matriz().TamanhoLed();
    auto ponto = [&](int coluna) {
        return QPoint((coluna - 1) * s + s / 2, (linha - 1) * s + s / 2);
    };
    QTest::mousePress(&w, Qt::LeftButton, {}, ponto(de));
    for (int c = de + 1; c <= ate; ++c) {
        // The move event is built by hand so that each move carries the left button as held, which
        // the widget needs to keep drawing between press and release.
        QMouseEvent mover(QEvent::MouseMove, ponto(c), w.mapToGlobal(ponto(c)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &mover);
    }
    QTest::mouseRelease(&w, Qt::LeftButton, {}, ponto(ate));
}

void SelecionarLinha(Designer& d, int linha)
{
    QTableView& grade = *d.Lista().Dbg_DestinosExtras();
    // visualRect is in viewport coordinates, so the click goes to the viewport at the centre of
    // the row's first cell.
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {},
                      grade.visualRect(grade.model()->index(linha, 0)).center());
}

// Three stored destinations, UM, DOIS and TRES on the front, LADO on the side
// of number 1; the editors then on number 4.
void TresDestinos(Designer& d)
{
    d.Digitar(1, QStringLiteral("UM"));
    d.Digitar(2, QStringLiteral("LADO"));
    d.SalvarDestino();
    d.Digitar(1, QStringLiteral("DOIS"));
    d.SalvarDestino();
    d.Digitar(1, QStringLiteral("TRES"));
    d.SalvarDestino();
}

TEST(Desfazer, EveryKindOfEditIsUndoneAndRedoneWholeInOneStep)
{
    // preparar builds the starting state and is not measured. editar is the single user action
    // that must become exactly one undo step.
    struct Caso {
        const char* nome;
        std::function<void(Designer&)> preparar;
        std::function<void(Designer&)> editar;
    };
    const Caso casos[] = {
        {"a run of typed keys", [](Designer&) {},
         [](Designer& d) { d.Digitar(1, QStringLiteral("LINHA 1")); }},
        {"backspace twice, after a cursor move that ended the typing's run",
         [](Designer& d) {
             d.Digitar(1, QStringLiteral("ABCD"));
             // Left and then Right leave the cursor at the end again. They only serve to close the
             // typing's run, so the two backspaces form a step of their own.
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Left);
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Right);
         },
         [](Designer& d) {
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Backspace);
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Backspace);
         }},
        {"delete after moving the cursor, which ends the run before it",
         [](Designer& d) {
             d.Digitar(1, QStringLiteral("ABCD"));
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Home);
         },
         [](Designer& d) {
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Delete);
             QTest::keyClick(d.Editor().Matriz(1), Qt::Key_Delete);
         }},
        {"a pencil stroke",
         [](Designer& d) {
             d.Digitar(1, QStringLiteral("A"));
             // Enabling graphics turns the pencil on before the stroke. Row 14, columns 20 to 30,
             // lies inside the 16x128 front panel.
             d.Editor().Fme_Graficos()->Btn_Habilitar()->click();
         },
         [](Designer& d) { Tracar(d, 1, 14, 20, 30); }},
        {"alignment", [](Designer& d) { d.Digitar(1, QStringLiteral("AB")); },
         [](Designer& d) { QTest::keyClick(&d.janela, Qt::Key_F6); }},
        {"spacing, clicked twice", [](Designer& d) { d.Digitar(1, QStringLiteral("AB")); },
         [](Designer& d) {
             d.Editor().Fme_Fontes()->Btn_AumntaDistancia()->click();
             d.Editor().Fme_Fontes()->Btn_AumntaDistancia()->click();
         }},
        {"font, two arrow clicks", [](Designer& d) { d.Digitar(1, QString()); },
         [](Designer& d) {
             // Two clicks on the up arrow must merge into one step, since the loop below expects
             // the count to grow by exactly one.
             d.Editor().Fme_Fontes()->Sbt_DIVISAO()->Cima()->click();
             d.Editor().Fme_Fontes()->Sbt_DIVISAO()->Cima()->click();
         }},
        {"LED colour", [](Designer& d) { d.Digitar(2, QStringLiteral("L")); },
         [](Designer& d) { d.Editor().Fme_CoresLED()->Cbo_CorLED1()->setCurrentIndex(3); }},
        {"column division", [](Designer& d) { d.Digitar(1, QStringLiteral("12")); },
         [](Designer& d) { d.Editor().Fme_CoresLED()->btnHabilitarDivColuna()->click(); }},
        {"scrolling, which resets the slots",
         [](Designer& d) {
             d.Digitar(1, QStringLiteral("S1"));
             // Two slots get content, so resetting the slots when scrolling is turned on changes
             // the records.
             MarcarSlot(d, 2);
             d.Digitar(1, QStringLiteral("S2"));
         },
         [](Designer& d) { d.Editor().Fme_Rolagem()->Btn_Rolar()->click(); }},
        {"clearing a slot with F8",
         [](Designer& d) {
             d.Digitar(1, QStringLiteral("S1"));
             MarcarSlot(d, 2);
             d.Digitar(1, QStringLiteral("S2"));
             d.Digitar(2, QStringLiteral("L2"));
             MarcarSlot(d, 3);
             d.Digitar(1, QStringLiteral("S3"));
             // Slot 2, the one with both panels typed, is selected again so that F8 has content to
             // clear.
             MarcarSlot(d, 2);
         },
         [](Designer& d) { QTest::keyClick(&d.janela, Qt::Key_F8); }},
        {"rotating time, three clicks", [](Designer& d) { d.Digitar(2, QString()); },
         [](Designer& d) {
             for (int i = 0; i < 3; ++i) {
                 // Three clicks on the time arrow must still be a single undo step.
                 d.Editor().Fme_Rotativo()->Sbt_TEMPOEXPTopClick();
             }
         }},
        {"the panel model", [](Designer& d) { d.Digitar(2, QStringLiteral("L")); },
         [](Designer& d) {
             QComboBox& modelos = *d.Editor().Cbo_Modelo();
             modelos.setCurrentIndex(modelos.findText(QStringLiteral("Modelo 16x96")));
             // setCurrentIndex does not emit activated, which Qt raises only for user choices, so
             // the signal is emitted by hand to act as a user picking the model.
             emit modelos.activated(modelos.currentIndex());
         }},
        {"the departure-time field",
         [](Designer& d) {
             d.Clicar(d.Lista().Btn_TextoExtra());
             d.Digitar(1, QStringLiteral("A"));
         },
         [](Designer& d) { d.Clicar(d.Lista().Btn_HorarioSaida()); }},
        {"pasting a panel",
         [](Designer& d) {
             d.Digitar(2, QStringLiteral("LADO"));
             // Panel 2 is copied, and panel 1 then gets new typing, so the Ctrl+Shift+V paste
             // below has state to change.
             d.Editor().CopiarPainel(2);
             d.Digitar(1, QStringLiteral("F"));
         },
         [](Designer& d) {
             QTest::keyClick(&d.janela, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"storing a destination", [](Designer& d) { d.Digitar(1, QStringLiteral("UM")); },
         [](Designer& d) { d.SalvarDestino(); }},
        {"storing again into a loaded number",
         [](Designer& d) {
             TresDestinos(d);
             d.CarregarNumero(1);
             d.Digitar(1, QStringLiteral("X"));
         },
         [](Designer& d) { d.SalvarDestino(); }},
        {"a new number inserted here",
         [](Designer& d) {
             TresDestinos(d);
             SelecionarLinha(d, 1);
         },
         [](Designer& d) { d.Lista().PopupMenu1()->actions().at(0)->trigger(); }},
        {"a new number at the end",
         [](Designer& d) {
             TresDestinos(d);
             d.CarregarNumero(0);
         },
         [](Designer& d) { d.Lista().PopupMenu1()->actions().at(2)->trigger(); }},
        {"removing a number renumbers the later ones",
         [](Designer& d) {
             TresDestinos(d);
             SelecionarLinha(d, 0);
         },
         [](Designer& d) { d.Clicar(d.Lista().Btn_RemoveDestino()); }},
        {"removing the number the editors show",
         [](Designer& d) {
             TresDestinos(d);
             d.CarregarNumero(1);
         },
         [](Designer& d) { QTest::keyClick(&d.janela, Qt::Key_F2, Qt::ControlModifier); }},
        {"opening a number with a double click",
         [](Designer& d) {
             TresDestinos(d);
             d.Digitar(1, QStringLiteral("QUATRO"));
         },
         [](Designer& d) {
             // kResultadoNao is queued as the reply to the message that the double click raises
             // over the unstored QUATRO, so the test never blocks on a dialog.
             d.respostas.fila = {TMensagem::kResultadoNao};
             d.CarregarNumero(1);
         }},
        {"switching to extras", [](Designer& d) { TresDestinos(d); },
         [](Designer& d) { d.Clicar(d.Lista().Btn_TextoExtra()); }},
    };
    for (const Caso& caso : casos) {
        {
            SCOPED_TRACE(caso.nome);
            // A fresh designer for each case, with a 16x128 front and an 8x80 side, so that no
            // case inherits another's history.
            Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}});
            caso.preparar(d);
            QUndoStack& historico = *d.janela.Historico();
            // The count is taken after preparar, so only the steps made by editar are counted.
            // passos + 1 means the whole edit merged into one command.
            const int passos = historico.count();
            const std::string antes = Trabalho(d);
            caso.editar(d);
            const std::string depois = Trabalho(d);
            // If the edit changed nothing, every undo check below would pass trivially, so the
            // case stops here.
            ASSERT_NE(depois, antes) << "the edit changed nothing";
            EXPECT_EQ(historico.count(), passos + 1) << "one step";
            EXPECT_TRUE(d.janela.Acao("Act_Desfazer")->isEnabled());
            // Redo must be disabled right after the edit, because a newly pushed step drops
            // anything that was undone.
            EXPECT_FALSE(d.janela.Acao("Act_Refazer")->isEnabled());

            Desfazer(d);
            EXPECT_EQ(Trabalho(d), antes);
            EXPECT_TRUE(d.janela.Acao("Act_Refazer")->isEnabled());
            Refazer(d, false);
            EXPECT_EQ(Trabalho(d), depois);
            // And once more, as a user going back and forth does, with the
            // other key of redo.
            Desfazer(d);
            EXPECT_EQ(Trabalho(d), antes);
            Refazer(d, true);
            EXPECT_EQ(Trabalho(d), depois);
        }
    }
}

TEST(Desfazer, UndoWalksBackThroughTypingStoringAndRemovingAcrossNumbers)
{
    Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}});
    // estados[0] is the empty designer, and estados[i] is the state after step i. Nine steps give
    // ten states.
    std::vector<std::string> estados{Trabalho(d)};
    auto passo = [&](const std::function<void()>& fazer) {
        fazer();
        estados.push_back(Trabalho(d));
    };
    passo([&] { d.Digitar(1, QStringLiteral("UM")); });
    passo([&] { d.Digitar(2, QStringLiteral("LADO")); });
    passo([&] { d.SalvarDestino(); });
    passo([&] { d.Digitar(1, QStringLiteral("DOIS")); });
    passo([&] { d.Digitar(2, QStringLiteral("L2")); });
    passo([&] { d.SalvarDestino(); });
    passo([&] { d.CarregarNumero(0); });
    passo([&] { d.Digitar(1, QStringLiteral("X")); });
    passo([&] {
        SelecionarLinha(d, 0);
        d.Clicar(d.Lista().Btn_RemoveDestino());
    });
    // Walks from the last step down to the first. Undo number k must restore the state from before
    // step size-k, which ends at estados[0].
    for (std::size_t i = estados.size() - 1; i > 0; --i) {
        SCOPED_TRACE("undoing step " + std::to_string(i));
        Desfazer(d);
        EXPECT_EQ(Trabalho(d), estados[i - 1]);
    }
    EXPECT_FALSE(d.janela.Acao("Act_Desfazer")->isEnabled()) << "nothing more to undo";
    // Redo walks forward again, and each redo must restore exactly the state that the step first
    // produced.
    for (std::size_t i = 1; i < estados.size(); ++i) {
        SCOPED_TRACE("redoing step " + std::to_string(i));
        Refazer(d, false);
        EXPECT_EQ(Trabalho(d), estados[i]);
    }
    // Undone, the removal gives the number back, and storing into it again
    // goes into that number.
    Desfazer(d);
    // These two undos take back the removal and the X, which leaves the state after loading row 0:
    // the editors bound to number 1, which still holds UM.
    Desfazer(d);
    EXPECT_EQ(d.janela.PainelStatus(1)->text(), ToQString(Texto("DESTINO_PRINCIPAL")) + " 1");
    d.Digitar(1, QStringLiteral("Y"));
    d.SalvarDestino();
    // After the store, the front label of the editors reads empty.
    EXPECT_EQ(d.Matriz(1).Rotulo(), "");
    const auto linhas = Linhas(d.Dados());
    // Y was appended to the loaded UM and stored back into number 1. Number 2 keeps DOIS, so the
    // store neither opened a new number nor shifted the others.
    EXPECT_EQ(std::get<std::string>(Campo(d.Dados(), linhas.at({false, 1, 1}), "ROTULO1")), "UMY");
    EXPECT_EQ(std::get<std::string>(Campo(d.Dados(), linhas.at({false, 1, 2}), "ROTULO1")), "DOIS");
    // Storing was a new step pushed after two undos, so the undone steps are gone.
    EXPECT_FALSE(d.janela.Acao("Act_Refazer")->isEnabled()) << "a new step drops what was undone";
}

TEST(Desfazer, TheTitleMarksWorkNotOnDiskAndSavingKeepsTheHistory)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}});
    // A title ending in " *" marks work that is not on disk.
    auto marcado = [&] { return d.janela.windowTitle().endsWith(QStringLiteral(" *")); };
    EXPECT_FALSE(marcado()) << "a new project holds nothing yet";
    EXPECT_FALSE(d.janela.Acao("Act_Desfazer")->isEnabled());
    EXPECT_FALSE(d.janela.Btn_Desfazer()->isEnabled()) << "the bottom button is greyed too";

    d.Digitar(1, QStringLiteral("A"));
    EXPECT_TRUE(marcado()) << "typed, not stored";
    EXPECT_TRUE(d.janela.Btn_Desfazer()->isEnabled());
    d.SalvarDestino();
    // Storing into the table does not write the file, so the mark stays.
    EXPECT_TRUE(marcado());
    d.caminhos = {dir.File("a.ov1")};
    // caminhos supplies the path that the save asks for.
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_FALSE(marcado()) << d.janela.windowTitle().toStdString();
    EXPECT_TRUE(d.janela.Acao("Act_Desfazer")->isEnabled()) << "saving keeps the history";

    // Work typed after the save is not on disk; undoing it is back to the disk.
    d.Digitar(1, QStringLiteral("B"));
    EXPECT_TRUE(marcado());
    Desfazer(d);
    // Undoing back to the state that was saved clears the mark, so the mark follows the stack's
    // position, not whether any edit happened.
    EXPECT_FALSE(marcado());
    // Undoing past the save: the table differs from the file again.
    Desfazer(d);
    // One undo further, the table differs from the file again, and redo returns to the saved
    // state, which clears the mark once more.
    EXPECT_TRUE(marcado());
    Refazer(d, false);
    EXPECT_FALSE(marcado());

    // Typed but not stored when saving: still not on disk.
    d.Digitar(1, QStringLiteral("C"));
    d.caminhos = {dir.File("a.ov1")};
    d.Clicar(d.janela.Btn_SalvarProjeto());
    // Only the table is written, so typing that was never stored keeps the title marked after the
    // save.
    EXPECT_TRUE(marcado()) << "the editors hold work the file does not";

    // Opening a project starts an empty history.
    d.respostas.fila = {TMensagem::kResultadoNao, TMensagem::kResultadoNao};
    d.janela.ArquivoParaAbrir = dir.File("a.ov1");
    d.janela.Act_AbrirProjetoExecute();
    EXPECT_FALSE(d.janela.Acao("Act_Desfazer")->isEnabled());
    EXPECT_FALSE(marcado());
}

TEST(Desfazer, ThePanelMenuOffersUndoAndRedoAndTheirKeys)
{
    Designer d({{PanelPosition::F, 8, 80}});
    const QList<QAction*> menu = d.Editor().PopupMenu1()->actions();
    QAction* desfazer = d.janela.Acao("Act_Desfazer");
    QAction* refazer = d.janela.Acao("Act_Refazer");
    // Checked before menu[0], menu[1] and menu[2] are indexed.
    ASSERT_GE(menu.size(), 3);
    EXPECT_EQ(menu[0], desfazer);
    EXPECT_EQ(menu[1], refazer);
    EXPECT_TRUE(menu[2]->isSeparator());
    EXPECT_EQ(desfazer->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(refazer->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    d.Digitar(1, QStringLiteral("AB"));
    // The undo text joins the word for undo with the name of the command on top, here the typing.
    EXPECT_EQ(desfazer->text(), ToQString(Texto("DESFAZER_PRINCIPAL")) + " "
                                    + ToQString(Texto("EDICAO_DIGITACAO_PRINCIPAL")));
    // The tooltip shows the shortcut, so the key is visible from the menu and the button.
    EXPECT_TRUE(desfazer->toolTip().contains(QStringLiteral("Ctrl+Z")));
}

} // namespace

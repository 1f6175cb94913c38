// The main window's comforts: the LED size kept for the next start, the
// recent projects, file dialogs that start at the project, Qt's own dialogs
// in the program's language, and a layout that fits the smallest screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <set>

#include "designerfixture.h"
#include "editorsettings.h"
#include "inifile.h"
#include "qttranslation.h"
#include "tfme_fontes.h"
#include "tfme_rotativo.h"
#include "tprojeto.h"

namespace {

using testsupport::TempDir;

constexpr int kNao = TMensagem::kResultadoNao;

TEST(Comodidades, TheZoomKeysSizeEveryPanelAndTheSizeIsKept)
{
    Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}});
    auto tamanho = [&] { return d.Matriz(2).TamanhoLed(); };
    ASSERT_EQ(tamanho(), 7);
    QTest::keyClick(&d.janela, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&d.janela, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(tamanho(), 9);
    EXPECT_EQ(d.Matriz(1).TamanhoLed(), 9);
    QTest::keyClick(&d.janela, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(tamanho(), 8);
    EXPECT_EQ(platform::ReadProfileString(EditorSettings::FilePath(), "EDITOR", "TAMANHO_LED", ""),
              "8");
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(&d.janela, Qt::Key_Minus, Qt::ControlModifier);
    }
    EXPECT_EQ(tamanho(), 3) << "the smallest";

    // The next project starts at the size kept; Ctrl+0 is the standard.
    QTest::keyClick(&d.janela, Qt::Key_Plus, Qt::ControlModifier);
    d.respostas.fila = {kNao};
    d.janela.Act_NovoProjetoExecute();
    EXPECT_EQ(tamanho(), 4);
    QTest::keyClick(&d.janela, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(tamanho(), 7);
    EXPECT_EQ(EditorSettings::LedSize(0), 7);
}

TEST(Comodidades, TheFiveLastProjectsAreOfferedAndOpen)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}});
    for (const char* nome : {"a.ov1", "b.ov1", "c.ov1", "d.ov1", "e.ov1", "f.ov1", "b.ov1"}) {
        d.Digitar(1, QString::fromLatin1(nome));
        d.SalvarDestino();
        d.caminhos = {dir.File(nome)};
        d.Clicar(d.janela.Btn_SalvarProjeto());
    }
    const std::vector<std::string> esperados = {dir.File("b.ov1"), dir.File("f.ov1"),
                                                dir.File("e.ov1"), dir.File("d.ov1"),
                                                dir.File("c.ov1")};
    EXPECT_EQ(EditorSettings::RecentProjects(), esperados) << "newest first, each once, five";

    // The wizard gets the list.
    std::vector<std::string> noAssistente;
    d.janela.ExecutarTipoOnibus = [&](WizardContext& contexto, QWidget*) {
        noAssistente = contexto.projetosRecentes;
        return kResultadoFechado;
    };
    d.janela.Timer1Timer();
    EXPECT_EQ(noAssistente, esperados);

    // The main window's button opens one, after the usual question.
    QMenu& menu = *d.janela.Btn_Recentes()->menu();
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 5);
    EXPECT_EQ(menu.actions()[3]->text(), QStringLiteral("d.ov1"));
    d.respostas.fila = {kNao};
    menu.actions()[3]->trigger();
    EXPECT_EQ(d.janela.ProjetoAtual()->NomeArquivo(), dir.File("d.ov1"));
    EXPECT_EQ(EditorSettings::RecentProjects().front(), dir.File("d.ov1"));
}

TEST(Comodidades, FileDialogsStartAtTheProjectAndProposeItsName)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}});
    std::vector<QString> propostos;
    const auto responder = d.janela.ExecutarDialogo;
    d.janela.ExecutarDialogo = [&](const FileDialogRequest& pedido) {
        propostos.push_back(pedido.proposed);
        return responder(pedido);
    };
    d.caminhos = {dir.File("linha 201.ov1")};
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_EQ(propostos.back(), QString()) << "nothing to start from yet";
    d.caminhos = {""};
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_EQ(propostos.back(), ToQString(dir.File("linha 201.ov1")));
    d.janela.EscolherArquivoPenDrive();
    EXPECT_EQ(propostos.back(), ToQString(dir.File("linha 201.ovn")));
    d.janela.EscolherArquivoAbrir();
    EXPECT_EQ(propostos.back(), ToQString(dir.File("linha 201.ov1")));

    // A new project has no file: the folder of the last one.
    d.respostas.fila = {kNao};
    d.janela.Act_NovoProjetoExecute();
    d.caminhos = {""};
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_EQ(propostos.back(), ToQString(dir.Path()) + "/");
}

TEST(Comodidades, QtsOwnTextsFollowTheProgramsLanguage)
{
    const struct {
        int idioma;
        const char* cancelar;
    } casos[] = {{0, "Cancelar"}, {1, "Cancelar"}, {2, "Cancel"}, {0, "Cancelar"}};
    for (const auto& caso : casos) {
        CarregarTraducoesQt(caso.idioma);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), caso.cancelar)
            << caso.idioma;
    }
    CarregarTraducoesQt(2);
}

TEST(Comodidades, TheGridFitsTheSmallestScreenAndAClosedProjectLeavesNoColumns)
{
    Designer d(
        {{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}, {PanelPosition::T, 13, 128}});
    d.janela.resize(1024, 768);
    QCoreApplication::processEvents();
    QTableView& grade = *d.Lista().Dbg_DestinosExtras();
    EXPECT_FALSE(grade.horizontalScrollBar()->isVisible()) << "the columns fit the grid";
    EXPECT_EQ(grade.horizontalHeader()->count(), 4);
    EXPECT_GE(grade.columnWidth(0), 55);
    EXPECT_GE(grade.columnWidth(0), grade.horizontalHeader()->fontMetrics().horizontalAdvance(
                                        d.Lista().TituloDaColuna(0)));
    // Narrower, the columns shrink with it; the number column keeps its width.
    const int numero = grade.columnWidth(0);
    d.janela.resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(grade.horizontalScrollBar()->isVisible());
    EXPECT_EQ(grade.columnWidth(0), numero);

    // Lower than the editor needs, the work area scrolls and the rotating
    // texts keep their full height.
    QScrollArea& area = *d.janela.findChild<QScrollArea*>(QStringLiteral("Pnl_RolagemTrabalho"));
    EXPECT_TRUE(area.verticalScrollBar()->isVisible() || area.horizontalScrollBar()->isVisible());
    EXPECT_GE(d.Editor().Pnl_Rodape()->height(), d.Editor().Pnl_Rodape()->sizeHint().height());

    d.respostas.fila = {kNao};
    ASSERT_TRUE(d.janela.Act_FecharProjetoExecute());
    EXPECT_EQ(grade.horizontalHeader()->count(), 1) << "no stale position columns";
}

// Every button the user sees, of the window and of the editors, has a hint
// in the language shown, and the hints of the commands with a key name it.
TEST(Comodidades, EveryButtonHasAHintInEachLanguageNamingItsKey)
{
    std::set<QString> porIdioma;
    for (int idioma : {0, 1, 2}) {
        SCOPED_TRACE(idioma);
        Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}}, idioma);
        d.janela.resize(1024, 768);
        d.janela.show();
        QCoreApplication::processEvents();
        int vistos = 0;
        for (QAbstractButton* botao : d.janela.findChildren<QAbstractButton*>()) {
            // The grid's corner button is Qt's own, with nothing to say.
            if (!botao->isVisible() || botao->inherits("QTableCornerButton")) {
                continue;
            }
            ++vistos;
            // A part without a hint of its own shows its owner's, as a spin
            // box's arrows or a group's choices do.
            QString dica;
            for (QWidget* w = botao; w && w != &d.janela && dica.isEmpty(); w = w->parentWidget()) {
                dica = w->toolTip().trimmed();
            }
            EXPECT_FALSE(dica.isEmpty()) << botao->objectName().toStdString() << " \""
                                         << botao->text().toStdString() << "\" has no hint";
        }
        EXPECT_GT(vistos, 10);

        const std::pair<QString, const char*> teclas[] = {
            {d.Lista().Btn_SalvarDestino()->toolTip(), "(F2)"},
            {d.Lista().Btn_RemoveDestino()->toolTip(), "(Ctrl+F2)"},
            {d.Editor().Fme_Rotativo()->Act_Proximo()->toolTip(), "(F3)"},
            {d.Editor().Fme_Rotativo()->Act_Anterior()->toolTip(), "(Ctrl+F3)"},
            {d.Editor().Fme_Fontes()->Btn_AlinhaEsquerda()->toolTip(), "(F5)"},
            {d.Editor().Fme_Fontes()->Btn_AlinhaCentro()->toolTip(), "(F6)"},
            {d.Editor().Fme_Fontes()->Btn_AlinhaDireita()->toolTip(), "(F7)"},
            {d.Editor().Fme_Rotativo()->Act_Limpar()->toolTip(), "(F8)"},
            {d.janela.Acao("Act_Desfazer")->toolTip(), "(Ctrl+Z)"},
            {d.janela.Acao("Act_Refazer")->toolTip(), "(Ctrl+Y, Ctrl+Shift+Z)"},
        };
        for (const auto& [dica, tecla] : teclas) {
            EXPECT_TRUE(dica.contains(QLatin1String(tecla))) << dica.toStdString();
        }
        porIdioma.insert(d.Editor().Fme_Fontes()->Btn_AlinhaCentro()->toolTip());
    }
    EXPECT_EQ(porIdioma.size(), 3u) << "each language has its own hints";
}

} // namespace

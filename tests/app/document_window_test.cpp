// What the window shows of the project document, played with real clicks
// and keys: scrolling on one panel, a new number's defaults, a removal and
// a project that reaches the highest number.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <memory>

#include "designerfixture.h"
#include "fecharrelatorio.h"
#include "gravacaopainel.h"
#include "idiomas.h"
#include "projectlimits.h"
#include "spinarrows.h"
#include "textosfixos.h"
#include "tfme_fontes.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"
#include "tprojeto.h"

namespace {

using testsupport::TempDir;

constexpr int kSim = TMensagem::kResultadoSim;
constexpr int kNao = TMensagem::kResultadoNao;

std::string Rotulo(Designer& d, int painel, int numero, int slot)
{
    const auto linhas = Linhas(d.Dados());
    const auto linha = linhas.find({false, painel, numero});
    if (linha == linhas.end()) {
        return "-";
    }
    const store::Value valor =
        Campo(d.Dados(), linha->second, ("ROTULO" + std::to_string(slot)).c_str());
    const auto* texto = std::get_if<std::string>(&valor);
    return texto ? *texto : "";
}

bool Rola(Designer& d, int painel, int numero)
{
    const store::Value valor =
        Campo(d.Dados(), Linhas(d.Dados()).at({false, painel, numero}), "ROLAGEM");
    const auto* rola = std::get_if<bool>(&valor);
    return rola && *rola;
}

void MarcarSlot(Designer& d, int slot)
{
    QTest::mouseClick(d.Editor().Fme_Rotativo()->Rbt_Rotativo(slot), Qt::LeftButton);
}

// Front and side with two slots each; the side then starts scrolling.
// Only the side loses its slot 2, and only when the user agrees to the
// question that names it.
TEST(DocumentWindow, ScrollingOnOnePanelTouchesOnlyThatPanelsSlotsAfterAsking)
{
    for (const int resposta : {kSim, kNao}) {
        SCOPED_TRACE(resposta == kSim ? "yes" : "no");
        Designer d({{PanelPosition::F, 13, 128}, {PanelPosition::L, 8, 80}});
        d.Digitar(1, QStringLiteral("8000 LAPA"));
        d.Digitar(2, QStringLiteral("8000 LAPA"));
        MarcarSlot(d, 2);
        d.Digitar(1, QStringLiteral("VIA POMPEIA"));
        d.Digitar(2, QStringLiteral("VIA POMPEIA"));
        MarcarSlot(d, 1);

        d.Digitar(2, QString());
        d.respostas.textos.clear();
        d.respostas.fila = {resposta};
        QTest::mouseClick(d.Editor().Fme_Rolagem()->Btn_Rolar(), Qt::LeftButton);
        ASSERT_EQ(d.respostas.textos.size(), 1U);
        const QString pergunta = ToQString(d.respostas.textos.front());
        EXPECT_TRUE(pergunta.contains(QStringLiteral(" 2 "))) << pergunta.toStdString();
        EXPECT_EQ(d.Editor().Fme_Rolagem()->Rolando(), resposta == kSim);
        d.SalvarDestino();

        EXPECT_EQ(Rotulo(d, 1, 1, 1), "8000 LAPA");
        EXPECT_EQ(Rotulo(d, 1, 1, 2), "VIA POMPEIA") << "the front never scrolls";
        EXPECT_FALSE(Rola(d, 1, 1));
        EXPECT_EQ(Rotulo(d, 2, 1, 1), "8000 LAPA");
        EXPECT_EQ(Rotulo(d, 2, 1, 2), resposta == kSim ? "" : "VIA POMPEIA");
        EXPECT_EQ(Rola(d, 2, 1), resposta == kSim);
    }
}

// A number whose side scrolls, opened while the front is active: clicking
// the side puts its cursor and view at the end of the text, which is no
// change. Leaving for another number asks nothing, and storing it again
// keeps the bytes it had.
TEST(DocumentWindow, AScrollingPanelOpenedAndLeftUntouchedIsNoChange)
{
    Designer d({{PanelPosition::F, 13, 128}, {PanelPosition::L, 8, 80}});
    d.Digitar(1, QStringLiteral("8000 LAPA"));
    d.Digitar(2, QString());
    d.respostas.fila = {kSim};
    QTest::mouseClick(d.Editor().Fme_Rolagem()->Btn_Rolar(), Qt::LeftButton);
    d.Digitar(2, QStringLiteral("JARDIM AMERICA VIA TERMINAL PENHA"));
    d.SalvarDestino();
    ASSERT_TRUE(Rola(d, 2, 1));
    const store::Value guardado =
        Campo(d.Dados(), Linhas(d.Dados()).at({false, 2, 1}), "CONFIG_PAINEL1");

    d.Digitar(1, QString());
    d.CarregarNumero(0);
    d.Digitar(2, QString());
    d.respostas.textos.clear();
    d.CarregarNumero(1);
    EXPECT_TRUE(d.respostas.textos.empty()) << d.respostas.textos.front();

    d.CarregarNumero(0);
    d.Digitar(2, QString());
    d.SalvarDestino();
    EXPECT_TRUE(Campo(d.Dados(), Linhas(d.Dados()).at({false, 2, 1}), "CONFIG_PAINEL1") == guardado)
        << "stored again one blank column longer";
}

// After a scrolling, divided number, the next one starts as a new panel:
// typed and stored, it neither scrolls nor divides.
TEST(DocumentWindow, ANewNumberStartsFromThePanelsDefaults)
{
    Designer d({{PanelPosition::F, 13, 128}});
    d.Digitar(1, QString());
    QTest::mouseClick(d.Editor().Fme_Rolagem()->Btn_Rolar(), Qt::LeftButton);
    d.Matriz(1).SetDivisaoNaColuna(32);
    d.Digitar(1, QStringLiteral("10 PENHA"));
    d.SalvarDestino();
    ASSERT_TRUE(Rola(d, 1, 1));

    EXPECT_FALSE(d.Editor().Fme_Rolagem()->Rolando());
    EXPECT_EQ(d.Matriz(1).DivisaoNaColuna(), 0);
    d.Digitar(1, QStringLiteral("LAPA"));
    d.SalvarDestino();
    EXPECT_FALSE(Rola(d, 1, 2));
    EXPECT_EQ(Inteiro(d.Dados(), Linhas(d.Dados()).at({false, 1, 2}), "DIV_COLUNA"), -1);
}

// A removal asks nothing; the status bar names the number and the key that
// brings it back.
TEST(DocumentWindow, ARemovalSaysHowToUndoIt)
{
    Designer d({{PanelPosition::F, 8, 80}});
    for (const char* texto : {"UM", "DOIS", "TRES"}) {
        d.Digitar(1, QString::fromLatin1(texto));
        d.SalvarDestino();
    }
    d.Lista().Dbg_DestinosExtras()->selectRow(1);
    d.respostas.textos.clear();
    d.Lista().ExcluiresteDestino1Click();
    EXPECT_TRUE(d.respostas.textos.empty());
    const QString aviso = d.janela.statusBar()->currentMessage();
    EXPECT_TRUE(aviso.contains(QStringLiteral("2"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("Ctrl+Z"))) << aviso.toStdString();
    EXPECT_EQ(Rotulo(d, 1, 2, 1), "TRES");

    QTest::keyClick(&d.janela, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Rotulo(d, 1, 2, 1), "DOIS");
    EXPECT_EQ(Rotulo(d, 1, 3, 1), "TRES");
}

// A project of 9999 numbers opens, takes a change to its last number and
// saves; no number past the limit is ever made.
TEST(DocumentWindow, AProjectOfTheHighestNumberOpensStoresAndSaves)
{
    TempDir dir;
    const std::string arquivo = dir.File("cheio.ov1");
    {
        TDtm_Destino dados;
        dados.AbrirTabela("");
        store::PainelGravado painel;
        painel.linhas = 8;
        painel.colunas = 80;
        painel.rotativos[0].vazio = false;
        for (int n = 1; n <= store::kHighestNumber; ++n) {
            painel.rotativos[0].rotulo = "N" + std::to_string(n);
            store::GravarPainel(dados, painel, n);
        }
        ASSERT_TRUE(dados.SalvarArquivo(arquivo));
    }
    Designer d({{PanelPosition::F, 8, 80}});
    d.janela.ArquivoParaAbrir = arquivo;
    d.janela.Act_AbrirProjetoExecute();
    ASSERT_NE(d.janela.Editor(), nullptr);
    EXPECT_TRUE(d.Dados().LinhasDoNumero(store::kHighestNumber + 1).empty());

    d.CarregarNumero(store::kHighestNumber - 1);
    ASSERT_EQ(d.janela.Vinculo().Number(), store::kHighestNumber);
    d.Digitar(1, QStringLiteral("X"));
    d.SalvarDestino();
    EXPECT_EQ(Rotulo(d, 1, store::kHighestNumber, 1), "X");
    EXPECT_EQ(Rotulo(d, 1, store::kHighestNumber - 1, 1), "N9998");
    EXPECT_TRUE(d.Dados().LinhasDoNumero(store::kHighestNumber + 1).empty());

    // The editors have no number now: storing says so, and overwrites nothing.
    d.Digitar(1, QStringLiteral("ALEM"));
    auto relatorio = std::make_shared<QString>();
    FecharRelatorio(relatorio);
    d.SalvarDestino();
    EXPECT_EQ(FromQString(*relatorio), Texto("NUMERO_ALEM_DO_LIMITE_PRINCIPAL"));
    EXPECT_EQ(Rotulo(d, 1, store::kHighestNumber, 1), "X");

    // A save that lasts shows how far it got, and the window keeps
    // painting: a timer due at once runs during the save.
    d.janela.DefinirEsperaProgresso(0);
    bool durante = false;
    int maximo = 0;
    QTimer::singleShot(0, &d.janela, [&] {
        durante = true;
        if (auto* barra = d.janela.findChild<QProgressDialog*>(QStringLiteral("Dlg_Salvando"))) {
            maximo = barra->maximum();
        }
    });
    d.caminhos.push_back(arquivo);
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_TRUE(durante) << "the window waited for the save";
    EXPECT_TRUE(d.janela.ProgressoMostrado());
    EXPECT_EQ(maximo, 2 * store::kHighestNumber) << "rows written, then read back";
    EXPECT_EQ(d.janela.findChild<QProgressDialog*>(QStringLiteral("Dlg_Salvando")), nullptr);
    EXPECT_TRUE(d.respostas.Mostrou("MSG_SLV_ARQUIVO_SUCESSO"));
    EXPECT_FALSE(d.janela.Documento().Changed());
    TDtm_Destino relido;
    ASSERT_TRUE(relido.AbrirTabela(arquivo));
    EXPECT_EQ(store::LerPaineis(relido, store::kHighestNumber).at(0).rotativos[0].rotulo, "X");
}

} // namespace

namespace {

// Ctrl+S saves a project that has a file into it with no dialog and no box;
// one without a file asks where, as "Salvar no HD" does.
TEST(DocumentWindow, CtrlSSavesIntoTheProjectsFileWithoutAsking)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}});
    d.Digitar(1, QStringLiteral("UM"));
    d.SalvarDestino();
    d.caminhos = {dir.File("linha.ov1")};
    QTest::keyClick(&d.janela, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(d.caminhos.empty()) << "a project without a file asks for one";
    ASSERT_EQ(d.janela.ProjetoAtual()->NomeArquivo(), dir.File("linha.ov1"));

    d.Digitar(1, QStringLiteral("DOIS"));
    d.SalvarDestino();
    d.respostas.textos.clear();
    d.caminhos = {dir.File("outro.ov1")};
    QTest::keyClick(&d.janela, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(d.caminhos.size(), 1U) << "no dialog";
    EXPECT_TRUE(d.respostas.textos.empty()) << "no box";
    EXPECT_TRUE(d.janela.statusBar()->currentMessage().contains(ToQString(dir.File("linha.ov1"))));
    EXPECT_FALSE(d.janela.Documento().Changed());
    EXPECT_FALSE(d.janela.windowTitle().endsWith(QStringLiteral(" *")));
    TDtm_Destino relido;
    ASSERT_TRUE(relido.AbrirTabela(dir.File("linha.ov1")));
    EXPECT_EQ(store::LerPaineis(relido, 2).at(0).rotativos[0].rotulo, "DOIS");
}

} // namespace

namespace {

// A recent project that is no project file is refused with the open
// project left as it was, unsaved work and all.
TEST(DocumentWindow, ARefusedRecentFileLeavesTheOpenProjectOpen)
{
    TempDir dir;
    const std::string estragado = dir.File("estragado.ov1");
    testsupport::WriteFile(estragado, "isto nao e um projeto");
    Designer d({{PanelPosition::F, 8, 80}});
    d.Digitar(1, QStringLiteral("UM"));
    d.SalvarDestino();
    d.respostas.textos.clear();
    d.janela.AbrirRecente(estragado);
    ASSERT_EQ(d.respostas.textos.size(), 1U) << "only the refusal, no question";
    ASSERT_NE(d.janela.ProjetoAtual(), nullptr);
    EXPECT_EQ(Rotulo(d, 1, 1, 1), "UM");
    EXPECT_TRUE(d.janela.Documento().Changed());
}

} // namespace

namespace {

// After "Salvar Destino" the panels are empty on the next number: the slot
// boxes say so at once, and the time shown is the new slot 1's.
TEST(DocumentWindow, TheSlotBoxesFollowTheStoreAtOnce)
{
    Designer d({{PanelPosition::F, 8, 80}});
    TFme_Rotativo& rotativo = *d.Editor().Fme_Rotativo();
    d.Digitar(1, QStringLiteral("UM"));
    rotativo.Sbt_TEMPOEXPTopClick();
    MarcarSlot(d, 2);
    d.Digitar(1, QStringLiteral("DOIS"));
    rotativo.Sbt_TEMPOEXPTopClick();
    MarcarSlot(d, 1);
    ASSERT_TRUE(rotativo.Rbt_Rotativo(2)->property("preenchido").toBool());
    ASSERT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("3"));

    d.SalvarDestino();
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(rotativo.Rbt_Rotativo(slot)->property("preenchido").toBool());
        EXPECT_FALSE(rotativo.Rbt_Rotativo(slot)->font().bold());
        EXPECT_NE(rotativo.Lbl_TempoSlot(slot)->text(), QStringLiteral("3 s"));
    }
    EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("2"));
}

} // namespace

namespace {

// The alignment entries of the panel's right-button menu do what F5 to F7 do.
TEST(DocumentWindow, ThePanelMenusAlignmentEntriesAlign)
{
    Designer d({{PanelPosition::F, 8, 80}});
    d.Digitar(1, QStringLiteral("LAPA"));
    const std::vector<std::pair<QString, TAlinhamento>> casos = {
        {QStringLiteral("Alinha Centro"), taCenter},
        {QStringLiteral("Alinha Direita"), taRightJustify},
        {QStringLiteral("Alinha Esquerda"), taLeftJustify},
    };
    for (const auto& [entrada, alinhamento] : casos) {
        SCOPED_TRACE(entrada.toStdString());
        QAction* acao = nullptr;
        for (QAction* a : d.Editor().PopupMenu1()->actions()) {
            if (a->text().startsWith(entrada)) {
                acao = a;
            }
        }
        ASSERT_NE(acao, nullptr);
        acao->trigger();
        EXPECT_EQ(d.Matriz(1).Alinhamento(), alinhamento);
    }
}

} // namespace

namespace {

// Two font steps with an undo and a redo between them stay two steps.
TEST(DocumentWindow, AnUndoAndRedoEndARunOfFontSteps)
{
    Designer d({{PanelPosition::F, 13, 128}});
    d.Digitar(1, QStringLiteral("LAPA"));
    QToolButton* cima = d.Editor().Fme_Fontes()->Sbt_DIVISAO()->Cima();
    const TTipoFonte primeira = d.Matriz(1).FonteUtilizada();
    cima->click();
    const TTipoFonte segunda = d.Matriz(1).FonteUtilizada();
    ASSERT_NE(segunda, primeira);
    d.janela.Desfazer();
    d.janela.Refazer();
    ASSERT_EQ(d.Matriz(1).FonteUtilizada(), segunda);
    cima->click();
    ASSERT_NE(d.Matriz(1).FonteUtilizada(), segunda);
    d.janela.Desfazer();
    EXPECT_EQ(d.Matriz(1).FonteUtilizada(), segunda);
}

} // namespace

namespace {

std::pair<int, int> Tamanho(Designer& d, bool extra, int painel, int numero)
{
    const auto& linha = Linhas(d.Dados()).at({extra, painel, numero});
    return {Inteiro(d.Dados(), linha, "NRO_LINHAS"), Inteiro(d.Dados(), linha, "NRO_COLUNAS")};
}

// A panel's size belongs to its position: a model chosen or a row added on
// any number goes to every number, after a question that counts them and
// the texts that will no longer fit; "Não" leaves everything as it was, and
// one undo takes the whole change back. No text is cut.
TEST(DocumentWindow, APanelSizeGoesToEveryNumberAfterAsking)
{
    Designer d({{PanelPosition::F, 13, 128}});
    d.Digitar(1, QStringLiteral("JARDIM AMERICA 1"));
    d.SalvarDestino();
    d.Digitar(1, QStringLiteral("LAPA"));
    d.SalvarDestino();
    const store::Value texto =
        Campo(d.Dados(), Linhas(d.Dados()).at({false, 1, 1}), "CONFIG_PAINEL1");
    const int antes = d.janela.Documento().History()->index();
    QComboBox& modelo = *d.Editor().Cbo_Modelo();
    const int indice =
        modelo.findText(ToQString(NomeModeloPainel(TIdiomas::IdiomaAtual(), 13, 96)));
    ASSERT_GE(indice, 0);

    for (const int resposta : {kNao, kSim}) {
        d.respostas.textos.clear();
        d.respostas.fila = {resposta};
        modelo.setCurrentIndex(indice);
        d.Editor().Cbo_ModeloChange(); // as a choice in the list does
        ASSERT_EQ(d.respostas.textos.size(), 1U);
        const QString pergunta = ToQString(d.respostas.textos.front());
        EXPECT_TRUE(pergunta.contains(QStringLiteral(": 2."))) << pergunta.toStdString();
        EXPECT_TRUE(pergunta.contains(QStringLiteral(": 1;"))) << "one text no longer fits";
        const std::pair<int, int> esperado =
            resposta == kSim ? std::pair{13, 96} : std::pair{13, 128};
        EXPECT_EQ(Tamanho(d, false, 1, 1), esperado);
        EXPECT_EQ(Tamanho(d, false, 1, 2), esperado);
        EXPECT_EQ(d.Matriz(1).NroColunas(), esperado.second);
        EXPECT_EQ(
            modelo.currentText(),
            ToQString(NomeModeloPainel(TIdiomas::IdiomaAtual(), esperado.first, esperado.second)));
    }
    EXPECT_TRUE(Campo(d.Dados(), Linhas(d.Dados()).at({false, 1, 1}), "CONFIG_PAINEL1") == texto)
        << "the text that no longer fits is kept whole";

    // A row more, on the number being typed.
    d.respostas.fila = {kSim};
    QTest::mouseClick(d.Editor().findChild<SpinArrows*>(QStringLiteral("Sbt_LINHAS"))->Cima(),
                      Qt::LeftButton);
    EXPECT_EQ(Tamanho(d, false, 1, 1), std::make_pair(14, 96));

    // Number 1 opens at the position's size, and leaving it asks nothing.
    d.CarregarNumero(0);
    EXPECT_EQ(d.Matriz(1).NroLinhas(), 14);
    d.respostas.textos.clear();
    d.CarregarNumero(1);
    EXPECT_TRUE(d.respostas.textos.empty()) << d.respostas.textos.front();

    d.janela.Documento().History()->setIndex(antes);
    EXPECT_EQ(Tamanho(d, false, 1, 1), std::make_pair(13, 128));
    EXPECT_EQ(Tamanho(d, false, 1, 2), std::make_pair(13, 128));
    EXPECT_EQ(d.Matriz(1).NroColunas(), 128);
}

} // namespace

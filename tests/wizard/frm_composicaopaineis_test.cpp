/*
 * Drives the step-2 panel composition window as a user would: clicking check boxes on their box,
 * stepping spin buttons, moving through model lists by keyboard, and pressing Mark all, Unmark
 * all, Forward or Back, or closing the window. Each test opens the window over the fixture's panel
 * set and checks both what the rows show and what the records hold. Switching a row on shows in
 * its record at once, but sizes reach the records only when Forward accepts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "frm_composicaopaineis.h"
#include "linhacomposicao.h"
#include "spinbutton.h"
#include "wizardchrome.h"
#include "wizardfixture.h"

namespace {

using P = PanelPosition;
using M = ModeloOnibus;
using store::TamanhoPainel;

class Composicao : public WizardTest {
  protected:
    // Opens under moAvulso, so a row switched on gets no size in its record; `retornar` decides
    // whether Back is offered. mJanela stays valid only while the returned window lives.
    std::unique_ptr<TFrm_ComposicaoPaineis> Abrir(bool retornar = true)
    {
        mModelo = M::moAvulso;
        auto janela = std::make_unique<TFrm_ComposicaoPaineis>(mContexto);
        janela->Preparar();
        janela->MostrarRetornar(retornar);
        janela->show();
        mJanela = janela.get();
        return janela;
    }
    LinhaComposicao* Linha(P posicao) { return mJanela->Linha(posicao); }
    // The check box is clicked on its box, where a user clicks.
    void ClicarCaixa(P posicao)
    {
        // Clicks at x 8, vertically centred, so the click lands on the box rather than the
        // caption.
        QCheckBox* caixa = Linha(posicao)->Caixa();
        ClicarEm(caixa, QPoint(8, caixa->height() / 2));
    }
    void Subir(SpinButton* spin, int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i)
            Clicar(spin->BotaoCima());
    }
    void Descer(SpinButton* spin, int vezes = 1)
    {
        for (int i = 0; i < vezes; ++i)
            Clicar(spin->BotaoBaixo());
    }
    // Steps one key at a time until the index matches; indice must be a valid item, or the loop
    // never ends.
    void EscolherModelo(P posicao, int indice)
    {
        QComboBox* lista = Linha(posicao)->Lista();
        // Keyboard steps through a closed list, as a user may.
        while (lista->currentIndex() < indice)
            QTest::keyClick(lista, Qt::Key_Down);
        while (lista->currentIndex() > indice)
            QTest::keyClick(lista, Qt::Key_Up);
    }
    // What the row shows: its two labels and its list's selection.
    void Mostra(P posicao, const char* linhas, const char* colunas, const char* modelo)
    {
        // Each expectation carries the position code, so a failure names the row.
        LinhaComposicao* l = Linha(posicao);
        EXPECT_EQ(l->RotuloLinhas()->text(), linhas) << store::PanelCode(posicao);
        EXPECT_EQ(l->RotuloColunas()->text(), colunas) << store::PanelCode(posicao);
        EXPECT_EQ(l->Lista()->currentText(), modelo) << store::PanelCode(posicao);
    }

    TFrm_ComposicaoPaineis* mJanela = nullptr;
};

TEST_F(Composicao, FromStepOneEveryRowIsOffAndShowsZero)
{
    auto janela = Abrir();
    for (const auto posicao : store::AllPanelPositions()) {
        LinhaComposicao* l = Linha(posicao);
        EXPECT_FALSE(l->Caixa()->isChecked());
        EXPECT_FALSE(l->Lista()->isEnabled());
        EXPECT_FALSE(l->SpinLinhas()->isEnabled());
        Mostra(posicao, "0", "0", "");
        // A row that is off is painted in the face colour.
        EXPECT_EQ(l->palette().color(QPalette::Window), CorFace());
    }
    EXPECT_EQ(Filho<QLabel>(janela.get(), "Panel1")->text(),
              QString::fromUtf8("Passo 2: Composi\u00e7\u00e3o de Paineis Eletr\u00f4nicos"));
    // The status bar's third panel shows the version after its label.
    EXPECT_EQ(Filho<StatusPanels>(janela.get(), "stStatusBar")->Painel(2)->text(),
              QString::fromUtf8("Vers\u00e3o:") + QString::fromStdString(VersaoDoPrograma()));
}

TEST_F(Composicao, SwitchingARowOnGivesItsColourAndModel8x80)
{
    // The check-box names do not follow position order. Rows in the same group share one colour.
    // The front list has 18 models ending at 16 x 128, and the others have 13 ending at 13 x 128.
    const struct {
        P posicao;
        const char* caixa;
        QColor cor;
        int modelos;
    } linhas[] = {
        {P::F, "CheckBox4", QColor(226, 252, 239), 18},
        {P::L, "CheckBox3", QColor(226, 252, 239), 13},
        {P::T, "CheckBox2", QColor(226, 252, 239), 13},
        {P::A, "CheckBox1", QColor(226, 252, 239), 13},
        {P::LA1, "CheckBox8", QColor(255, 255, 185), 13},
        {P::LA2, "CheckBox7", QColor(255, 255, 185), 13},
        {P::LA3, "CheckBox6", QColor(255, 255, 185), 13},
        {P::LA4, "CheckBox5", QColor(255, 255, 185), 13},
        {P::I1, "CheckBox10", QColor(255, 222, 136), 13},
        {P::I2, "CheckBox9", QColor(255, 222, 136), 13},
        {P::I3, "CheckBox11", QColor(255, 222, 136), 13},
    };
    auto janela = Abrir();
    for (const auto& l : linhas) {
        EXPECT_EQ(Filho<QCheckBox>(janela.get(), l.caixa), Linha(l.posicao)->Caixa());
        ClicarCaixa(l.posicao);
        EXPECT_TRUE(Painel(l.posicao).Ativo());
        // Under the free composition the record gets no size until acceptance.
        EXPECT_EQ(Tamanho(l.posicao), (TamanhoPainel{0, 0}));
        // The row shows 8 x 80 and selects that model, while the record still holds 0 x 0.
        Mostra(l.posicao, "8", "80", "Modelo 8x80");
        EXPECT_EQ(Linha(l.posicao)->Lista()->count(), l.modelos);
        EXPECT_EQ(Linha(l.posicao)->Lista()->itemText(l.modelos - 1),
                  l.modelos == 18 ? "Modelo 16x128" : "Modelo 13x128");
        EXPECT_EQ(Linha(l.posicao)->palette().color(QPalette::Window), l.cor);
        // The longest model and the caption are shown whole.
        QComboBox* lista = Linha(l.posicao)->Lista();
        EXPECT_GE(lista->width(), lista->sizeHint().width());
        QCheckBox* caixa = Linha(l.posicao)->Caixa();
        EXPECT_GE(caixa->width(), caixa->sizeHint().width()) << caixa->text().toStdString();

        // A row switched off shows "0000" in both labels, unlike the "0" of a row never switched
        // on.
        ClicarCaixa(l.posicao);
        EXPECT_FALSE(Painel(l.posicao).Ativo());
        Mostra(l.posicao, "0000", "0000", "");
        EXPECT_EQ(Linha(l.posicao)->palette().color(QPalette::Window), CorFace());
    }
}

TEST_F(Composicao, SteppingFindsTheMatchingModelOrNone)
{
    auto janela = Abrir();
    // Entry 11 is 13 x 96. One more column matches no model, so the selection clears to -1, and
    // stepping back finds the model again.
    ClicarCaixa(P::T);
    EscolherModelo(P::T, 11);
    Mostra(P::T, "13", "96", "Modelo 13x96");
    Subir(Linha(P::T)->SpinColunas());
    Mostra(P::T, "13", "97", "");
    EXPECT_EQ(Linha(P::T)->Lista()->currentIndex(), -1);
    Descer(Linha(P::T)->SpinColunas());
    Mostra(P::T, "13", "96", "Modelo 13x96");

    // A side row reaches the 16-row size by stepping; its list has no such model.
    ClicarCaixa(P::L);
    EscolherModelo(P::L, 12);
    Mostra(P::L, "13", "128", "Modelo 13x128");
    // Three row steps take 13 to 16, and the side list has no 16 x 128, so nothing is selected.
    Subir(Linha(P::L)->SpinLinhas(), 3);
    Mostra(P::L, "16", "128", "");
    // The front list has it.
    ClicarCaixa(P::F);
    // The front starts at 8 x 80: 8 steps reach 16 rows, 40 steps down leave 40 columns, and 88 up
    // reach 128.
    Subir(Linha(P::F)->SpinLinhas(), 8);
    Descer(Linha(P::F)->SpinColunas(), 40);
    Mostra(P::F, "16", "40", "");
    Subir(Linha(P::F)->SpinColunas(), 88);
    Mostra(P::F, "16", "128", "Modelo 16x128");

    // Acceptance writes the shown sizes into the records, including L's size, which matches no
    // model.
    Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_EQ(Tamanho(P::L), (TamanhoPainel{16, 128}));
    EXPECT_EQ(Tamanho(P::T), (TamanhoPainel{13, 96}));
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{16, 128}));
}

TEST_F(Composicao, DownStopsAtZeroAndZeroIsAccepted)
{
    auto janela = Abrir();
    ClicarCaixa(P::I3);
    // Ten steps down from 8 stop at 0, and a zero dimension is still accepted and stored.
    Descer(Linha(P::I3)->SpinLinhas(), 10);
    Mostra(P::I3, "0", "80", "");
    Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_EQ(Tamanho(P::I3), (TamanhoPainel{0, 80}));
}

TEST_F(Composicao, UpStopsWhereTheLabelsEnd)
{
    auto janela = Abrir();
    ClicarCaixa(P::A);
    // Starting one below kMaximo, three steps up stop at kMaximo.
    Linha(P::A)->DefinirTamanho(8, LinhaComposicao::kMaximo - 1);
    Subir(Linha(P::A)->SpinColunas(), 3);
    EXPECT_EQ(Linha(P::A)->Colunas(), LinhaComposicao::kMaximo);
}

TEST_F(Composicao, MarkAllResetsEveryRowAndUnmarkAllSwitchesThemOff)
{
    auto janela = Abrir();
    ClicarCaixa(P::LA3);
    EscolherModelo(P::LA3, 5);
    Mostra(P::LA3, "11", "96", "Modelo 11x96");
    // Mark all turns every row on and resets each to 8 x 80, replacing LA3's 11 x 96.
    Clicar(Filho<QPushButton>(janela.get(), "Button1"));
    for (const auto posicao : store::AllPanelPositions()) {
        EXPECT_TRUE(Painel(posicao).Ativo());
        Mostra(posicao, "8", "80", "Modelo 8x80");
    }
    // Unmark all turns every record off, and each row shows the switched-off "0000".
    Clicar(Filho<QPushButton>(janela.get(), "Button2"));
    EXPECT_FALSE(store::AlgumAtivo(mPaineis));
    for (const auto posicao : store::AllPanelPositions())
        Mostra(posicao, "0000", "0000", "");
}

TEST_F(Composicao, ForwardWithNoRowOnDoesNothing)
{
    auto janela = Abrir();
    // On then off leaves no row on, so Forward keeps the window open with result 0.
    ClicarCaixa(P::I1);
    ClicarCaixa(P::I1);
    Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->result(), 0);
}

TEST_F(Composicao, BackAndCloseKeepTheSwitchesButNotTheSizes)
{
    const struct {
        const char* botao;
        int resultado;
    } casos[] = {{"Btn_Retornar", kResultadoRetornar}, {nullptr, kResultadoFechado}};
    for (const auto& c : casos) {
        // A fresh panel set for each case, because the previous case left LA4 on.
        mPaineis = store::CriarConjuntoPaineis();
        auto janela = Abrir();
        ClicarCaixa(P::LA4);
        EscolherModelo(P::LA4, 3);
        if (c.botao) {
            Clicar(Filho<QPushButton>(janela.get(), c.botao));
        } else {
            janela->close();
        }
        EXPECT_EQ(janela->result(), c.resultado);
        // Back and close keep LA4 on but store no size, because only acceptance writes sizes.
        EXPECT_TRUE(Painel(P::LA4).Ativo());
        EXPECT_EQ(Tamanho(P::LA4), (TamanhoPainel{0, 0}));
    }
}

TEST_F(Composicao, AddingPanelsStartsFromTheProjectsModels)
{
    // Records sized before opening: rows show these sizes and select a model only where their list
    // has one, so L's 13 x 97 and I2's 16 x 128 select nothing.
    mModelo = M::moAvulso;
    Painel(P::F).DefinirAtivo(true, mModelo);
    Painel(P::F).DefinirTamanho(13, 128);
    Painel(P::L).DefinirAtivo(true, mModelo);
    Painel(P::L).DefinirTamanho(13, 97);
    Painel(P::I2).DefinirAtivo(true, mModelo);
    Painel(P::I2).DefinirTamanho(16, 128);
    auto janela = Abrir();
    Mostra(P::F, "13", "128", "Modelo 13x128");
    Mostra(P::L, "13", "97", "");
    Mostra(P::I2, "16", "128", "");
    Mostra(P::T, "0", "0", "");
    EXPECT_TRUE(Linha(P::F)->Caixa()->isChecked());
    EXPECT_FALSE(Linha(P::T)->Caixa()->isChecked());

    // T, switched on now, gets 8 x 80 on acceptance, while the others keep their earlier sizes.
    ClicarCaixa(P::T);
    Clicar(Filho<QPushButton>(janela.get(), "Btn_Avancar"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{13, 128}));
    EXPECT_EQ(Tamanho(P::L), (TamanhoPainel{13, 97}));
    EXPECT_EQ(Tamanho(P::I2), (TamanhoPainel{16, 128}));
    EXPECT_EQ(Tamanho(P::T), (TamanhoPainel{8, 80}));
}

TEST_F(Composicao, ExecutarShowsTheBackButtonOnlyWhenAsked)
{
    for (const bool retornar : {true, false}) {
        // Starts at the opposite value, so the check fails if the hook never runs.
        bool visivel = !retornar;
        // The hook reads whether Back is visible and then closes the window, so Executar returns
        // kResultadoFechado.
        QuandoAbrir("Frm_ComposicaoPaineis", [&visivel](QDialog* janela) {
            visivel = Filho<QPushButton>(janela, "Btn_Retornar")->isVisible();
            janela->close();
        });
        EXPECT_EQ(TFrm_ComposicaoPaineis::Executar(mContexto, retornar), kResultadoFechado);
        EXPECT_EQ(visivel, retornar);
    }
}

} // namespace

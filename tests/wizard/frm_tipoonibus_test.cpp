#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "frm_onibus.h"
#include "frm_tipoonibus.h"
#include "hotspot.h"
#include "idiomas.h"
#include "wizardchrome.h"
#include "wizardfixture.h"

namespace {

using P = PanelPosition;
using M = ModeloOnibus;
using store::TamanhoPainel;

class TipoOnibus : public WizardTest {
  protected:
    // Step 1 on screen, as Executar shows it.
    std::unique_ptr<TFrm_TipoOnibus> Abrir()
    {
        auto janela = std::make_unique<TFrm_TipoOnibus>(mContexto);
        mModelo = M::moQuentaUrbano;
        janela->show();
        return janela;
    }
};

TEST_F(TipoOnibus, SinglePanelFirstThingGivesTheFrontAlone)
{
    auto janela = Abrir();
    Clicar(Filho<QPushButton>(janela.get(), "Btn_PainelUnitario"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(mModelo, M::moPainelUnitario);
    for (const auto posicao : store::AllPanelPositions()) {
        EXPECT_EQ(Painel(posicao).Ativo(), posicao == P::F) << store::PanelCode(posicao);
    }
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{13, 128}));
}

TEST_F(TipoOnibus, SinglePanelKeepsTheFrontPickedForACoachBefore)
{
    // Other positions left on from an earlier run are switched off too.
    Painel(P::I2).DefinirAtivo(true, M::moQuentaUrbano);
    auto janela = Abrir();
    QuandoAbrir("Frm_Onibus", [](QDialog* picker) {
        Clicar(Filho<Hotspot>(picker, "Pnl_FrontalRod"));
        Clicar(Filho<QPushButton>(picker, "Btn_Retornar"));
    });
    Clicar(Filho<QPushButton>(janela.get(), "Btn_R9Rodoviario"));
    ASSERT_TRUE(janela->isVisible()) << "going back leaves step 1 open";
    EXPECT_EQ(mModelo, M::moR9Rodoviario);
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{8, 80}));

    Clicar(Filho<QPushButton>(janela.get(), "Btn_PainelUnitario"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_TRUE(Painel(P::F).Ativo());
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{8, 80}));
    EXPECT_FALSE(Painel(P::I2).Ativo());
}

TEST_F(TipoOnibus, PickingAModelClearsWhatThePickerSwitchedOn)
{
    auto janela = Abrir();
    QuandoAbrir("Frm_Onibus", [](QDialog* picker) {
        Clicar(Filho<Hotspot>(picker, "Pnl_FrontalUrb"));
        Clicar(Filho<Hotspot>(picker, "Pnl_LateralUrb"));
        picker->close();
    });
    Clicar(Filho<QPushButton>(janela.get(), "Btn_QuentaUrbano"));
    ASSERT_TRUE(janela->isVisible()) << "closing the picker leaves step 1 open";
    EXPECT_TRUE(Painel(P::F).Ativo());
    EXPECT_TRUE(Painel(P::L).Ativo());

    bool vermelhos = false;
    QuandoAbrir("Frm_Onibus", [&vermelhos](QDialog* picker) {
        vermelhos = Filho<Hotspot>(picker, "Pnl_FrontalUrb")->Cor() == QColor(255, 0, 0)
                    && Filho<Hotspot>(picker, "Pnl_LateralUrb")->Cor() == QColor(255, 0, 0);
        Clicar(Filho<QPushButton>(picker, "Btn_Retornar"));
    });
    Clicar(Filho<QPushButton>(janela.get(), "Btn_ZenoFastaUrbano"));
    EXPECT_TRUE(vermelhos) << "the second model's picker starts from an empty set";
    EXPECT_EQ(mModelo, M::moZenoFastaUrbano);
    EXPECT_FALSE(store::AlgumAtivo(mPaineis));
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{0, 0}));
}

TEST_F(TipoOnibus, AcceptedPickerClosesStepOneWithTheNewProject)
{
    auto janela = Abrir();
    QuandoAbrir("Frm_Onibus", [](QDialog* picker) {
        Clicar(Filho<Hotspot>(picker, "Pnl_TraseiroUrb"));
        Clicar(Filho<QPushButton>(picker, "Btn_Avancar"));
    });
    Clicar(Filho<QPushButton>(janela.get(), "Btn_VentorMini"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_EQ(mModelo, M::moVentorMini);
    EXPECT_EQ(Tamanho(P::T), (TamanhoPainel{13, 32}));
}

TEST_F(TipoOnibus, CloseBoxAnswersTwoAndEscapeDoesNotClose)
{
    auto janela = Abrir();
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_TRUE(janela->isVisible());
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), kResultadoFechado);
}

TEST_F(TipoOnibus, OpenFileClosesOnlyForAnExistingFile)
{
    testsupport::WriteFile(mPasta.File("linha 201.ov1"), "x");
    const struct {
        std::string escolhido; // what the dialog gave; empty: cancelled
        bool abre;
    } casos[] = {
        {"", false},
        {"   ", false},
        {mPasta.File("nenhum.ov1"), false},
        {mPasta.Path(), false}, // a folder is no project file
        {mPasta.File("linha 201.ov1"), true},
    };
    for (const auto& c : casos) {
        int chamadas = 0;
        mContexto.escolherArquivoAbrir = [&](QWidget*) {
            ++chamadas;
            return VerificarArquivoAbrir(c.escolhido);
        };
        auto janela = Abrir();
        Clicar(Filho<QPushButton>(janela.get(), "Btn_AbrirArquivo"));
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(mModelo, M::moArquivoExistente) << c.escolhido;
        EXPECT_EQ(mArquivo, c.escolhido);
        EXPECT_EQ(janela->isVisible(), !c.abre) << c.escolhido;
        if (c.abre) {
            EXPECT_EQ(janela->result(), kResultadoAbrirArquivo);
        }
    }
}

TEST_F(TipoOnibus, RecentProjectsStillOnDiskOpenFromTheirMenu)
{
    testsupport::WriteFile(mPasta.File("linha 201.ov1"), "x");
    testsupport::WriteFile(mPasta.File("linha 305.ov1"), "x");
    mContexto.projetosRecentes = {mPasta.File("linha 305.ov1"), mPasta.File("apagado.ov1"),
                                  mPasta.File("linha 201.ov1")};
    auto janela = Abrir();
    QToolButton* recentes = janela->Btn_ProjetosRecentes();
    ASSERT_TRUE(recentes->isEnabled());
    const QList<QAction*> entradas = recentes->menu()->actions();
    ASSERT_EQ(entradas.size(), 2) << "a file gone from the disk is not offered";
    EXPECT_EQ(entradas[0]->text(), QStringLiteral("linha 305.ov1"));
    EXPECT_EQ(entradas[1]->toolTip(), QString::fromStdString(mPasta.File("linha 201.ov1")));
    entradas[1]->trigger();
    EXPECT_EQ(mModelo, M::moArquivoExistente);
    EXPECT_EQ(mArquivo, mPasta.File("linha 201.ov1"));
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), kResultadoAbrirArquivo);

    mContexto.projetosRecentes = {mPasta.File("apagado.ov1")};
    auto semRecentes = Abrir();
    EXPECT_FALSE(semRecentes->Btn_ProjetosRecentes()->isEnabled());
}

TEST_F(TipoOnibus, ButtonsAndFlagsHaveHintsInEveryLanguage)
{
    for (int idioma : {0, 1, 2}) {
        TIdiomas::DefinirIdioma(idioma);
        auto janela = Abrir();
        for (const char* nome : {"Btn_AbrirArquivo", "Btn_ProjetosRecentes", "JvImage2", "JvImage3",
                                 "JvImage4"}) {
            EXPECT_FALSE(Filho<QWidget>(janela.get(), nome)->toolTip().isEmpty()) << nome;
        }
        EXPECT_EQ(Filho<QWidget>(janela.get(), "JvImage4")->toolTip(),
                  idioma == 2 ? QStringLiteral("English") : idioma == 1 ? QString::fromUtf8("Ingl\u00e9s")
                                                                        : QString::fromUtf8("Ingl\u00eas"));
    }
}

TEST_F(TipoOnibus, FlagsSwitchEveryTextAtOnceAndRememberTheLanguage)
{
    mContexto.textoVersao = [] { return std::string("09.07"); };
    auto janela = Abrir();
    const struct {
        const char* bandeira;
        int idioma;
        const char* titulo;
        const char* abrir;
        const char* passo;
        const char* quenta;
        const char* versao;
        const char* tela;
        const char* nota2;
    } casos[] = {
        {"JvImage4", 2, "Electronic Destination Orvane", "Open Existing File",
         "Step 1: Click on the type", "Quenta \u2013 City/Commuter", "Version:09.07 ", "Screen 1",
         "Minimum resolution indicated of 1024x768"},
        {"JvImage3", 1, "Paneles Electr\u00f3nicos Orvane", "Abrir Archivo Existente",
         "Paso 1: Pulse en el Modelo", "Quenta - Urbano", "Versi\u00f3n:09.07 ", "Pantalla 1",
         "Resoluci\u00f3n m\u00ednima indicada de 1024x768"},
        {"JvImage2", 0, "Paineis Eletr\u00f4nicos Orvane", "Abrir Arquivo Existente",
         "Passo 1: Clique no Modelo", "Quenta - Urbano", "Vers\u00e3o:09.07 ", "Tela 1",
         "resolu\u00e7\u00e3o m\u00ednima indicada de 1024x768"},
    };
    for (const auto& c : casos) {
        Clicar(Filho<QWidget>(janela.get(), c.bandeira));
        EXPECT_EQ(TIdiomas::IdiomaAtual(), c.idioma);
        EXPECT_EQ(janela->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Filho<QPushButton>(janela.get(), "Btn_AbrirArquivo")->text(),
                  QString::fromUtf8(c.abrir));
        EXPECT_EQ(Filho<QLabel>(janela.get(), "Panel2")->text(), QString::fromUtf8(c.passo));
        EXPECT_EQ(Filho<QPushButton>(janela.get(), "Btn_QuentaUrbano")->text(),
                  QString::fromUtf8(c.quenta));
        auto* status = Filho<StatusPanels>(janela.get(), "sb_BarraStatus");
        EXPECT_EQ(status->Painel(2)->text(), QString::fromUtf8(c.versao));
        EXPECT_EQ(status->Painel(0)->text(), QString::fromUtf8(c.tela));
        const QStringList nota = Filho<QLabel>(janela.get(), "Panel7")->text().split('\n');
        ASSERT_EQ(nota.size(), 3);
        EXPECT_EQ(nota[1], QString::fromUtf8(c.nota2));
    }
    // The resolution line carries the screen size after the stored words.
    const QStringList nota = Filho<QLabel>(janela.get(), "Panel7")->text().split('\n');
    EXPECT_TRUE(
        nota[0].startsWith(QString::fromUtf8("Software executado em resolu\u00e7\u00e3o de ")));
    EXPECT_TRUE(nota[0].contains(QRegularExpression("\\d+x\\d+$"))) << nota[0].toStdString();
}

TEST_F(TipoOnibus, ExecutarStopsTheStartUpTimerAndStartsFromTheFirstModel)
{
    int paradas = 0;
    mContexto.pararTimerInicio = [&] { ++paradas; };
    mModelo = M::moAvulso;
    QuandoAbrir("Frm_TipoOnibus", [this](QDialog* janela) {
        EXPECT_EQ(mModelo, M::moQuentaUrbano);
        janela->close();
    });
    EXPECT_EQ(TFrm_TipoOnibus::Executar(mContexto), kResultadoFechado);
    EXPECT_EQ(paradas, 1);
}

} // namespace

/*
 * Tests step 1 of the wizard, TFrm_TipoOnibus, where the user picks a model, a single panel, an
 * existing or recent project file, or a language. Model buttons open the Frm_Onibus picker.
 * QuandoAbrir registers a callback that drives a named window when it opens, so each test
 * registers it before the click that opens that window. Results are read from the fixture's
 * mModelo, mArquivo and panel set, and from the dialog's result code. Language tests switch
 * TIdiomas and check that every text follows.
 */
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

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
        // Sets the same starting model the Executar test expects, so each test begins from
        // moQuentaUrbano whatever a previous test left.
        mModelo = M::moQuentaUrbano;
        janela->show();
        return janela;
    }
};

// Single panel closes step 1 at once with an accepted result and the model moPainelUnitario. Only
// F is on, at {13, 128}.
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
    // The callback picks the coach front and goes back, so step 1 stays open with the R9 model and
    // the front at {8, 80}.
    QuandoAbrir("Frm_Onibus", [](QDialog* picker) {
        Clicar(Filho<Hotspot>(picker, "Pnl_FrontalRod"));
        Clicar(Filho<QPushButton>(picker, "Btn_Retornar"));
    });
    Clicar(Filho<QPushButton>(janela.get(), "Btn_R9Rodoviario"));
    ASSERT_TRUE(janela->isVisible()) << "going back leaves step 1 open";
    EXPECT_EQ(mModelo, M::moR9Rodoviario);
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{8, 80}));

    // Single panel now keeps that front size instead of the default {13, 128}, and switches off
    // the leftover I2.
    Clicar(Filho<QPushButton>(janela.get(), "Btn_PainelUnitario"));
    EXPECT_EQ(janela->result(), kResultadoAceito);
    EXPECT_TRUE(Painel(P::F).Ativo());
    EXPECT_EQ(Tamanho(P::F), (TamanhoPainel{8, 80}));
    EXPECT_FALSE(Painel(P::I2).Ativo());
}

// Closing the first picker keeps its picks, so F and L stay on. Choosing another model then
// empties the set: the new picker shows both red, and after Back nothing is on and F reads {0, 0}.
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

    // Captured by reference because the callback runs during the click below and the result is
    // checked after it.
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

// Accepting in the picker also closes step 1 as accepted, with the rear of the moVentorMini model
// at {13, 32}.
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

// Escape leaves step 1 open; only the close box ends it, with kResultadoFechado.
TEST_F(TipoOnibus, CloseBoxAnswersTwoAndEscapeDoesNotClose)
{
    auto janela = Abrir();
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_TRUE(janela->isVisible());
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), kResultadoFechado);
}

// The choose-file hook is replaced by a counting lambda. In every case the model becomes
// moArquivoExistente and mArquivo takes the chosen text, even empty or blank. Step 1 closes only
// for the file that exists, not for a missing name or a folder.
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
        // Captures c by reference; it is only called during this iteration's click.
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

// Of three recent entries, apagado.ov1 is never written, so the menu offers two in list order. An
// entry's text is the file name, its tooltip the full path, and triggering it opens the project. A
// list whose only file is missing disables the button.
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

// Each of the three languages gives the file buttons and the three flags non-empty tooltips, and
// the JvImage4 flag names English in the current language.
TEST_F(TipoOnibus, ButtonsAndFlagsHaveHintsInEveryLanguage)
{
    for (int idioma : {0, 1, 2}) {
        TIdiomas::DefinirIdioma(idioma);
        auto janela = Abrir();
        for (const char* nome :
             {"Btn_AbrirArquivo", "Btn_ProjetosRecentes", "JvImage2", "JvImage3", "JvImage4"}) {
            EXPECT_FALSE(Filho<QWidget>(janela.get(), nome)->toolTip().isEmpty()) << nome;
        }
        EXPECT_EQ(Filho<QWidget>(janela.get(), "JvImage4")->toolTip(),
                  idioma == 2   ? QStringLiteral("English")
                  : idioma == 1 ? QString::fromUtf8("Ingl\u00e9s")
                                : QString::fromUtf8("Ingl\u00eas"));
    }
}

TEST_F(TipoOnibus, FlagsSwitchEveryTextAtOnceAndRememberTheLanguage)
{
    // Fixed version text, so the status panel expects "Version:09.07 " with a trailing space.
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
    // Cases run 2, 1, 0, so each flag click changes the language from the one before. It must
    // update the title, buttons, heading, status panels and note together.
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
        // The note has three lines; only the middle, minimum-resolution line is compared here.
        const QStringList nota = Filho<QLabel>(janela.get(), "Panel7")->text().split('\n');
        ASSERT_EQ(nota.size(), 3);
        EXPECT_EQ(nota[1], QString::fromUtf8(c.nota2));
    }
}

TEST_F(TipoOnibus, TheScreenNoteIsTheSizeOfTheScreenTheWindowIsOn)
{
    // A language file that kept the note of another screen, as the older
    // designer stored it, and a reworded model of the note.
    testsupport::WriteFile(
        mPasta.File("IDIOMAS93.INI"),
        "[PORTUGUES]\r\nRESOLUCAO1_TIPOBUS=Software executado em resolu\xE7\xE3o de 1920x1080\r\n"
        "WINCOMPAT_TIPOBUS=compat\xEDvel com Windows \xA9\r\n");
    auto janela = Abrir();
    const QList<QScreen*> telas = QGuiApplication::screens();
    // The test needs exactly two screens of different sizes, or the cases below cannot tell them
    // apart.
    ASSERT_EQ(telas.size(), 2) << "the tests' screens are 1024x768 and 1920x1080 (screens.json)";
    const struct {
        int tela;
        int idioma;
        const char* nota;
    } casos[] = {
        {0, 0,
         "Software executado em resolu\u00e7\u00e3o de 1024x768\n"
         "resolu\u00e7\u00e3o m\u00ednima indicada de 1024x768\ncompat\u00edvel com Linux"},
        {1, 0,
         "Software executado em resolu\u00e7\u00e3o de 1920x1080\n"
         "resolu\u00e7\u00e3o m\u00ednima indicada de 1024x768\ncompat\u00edvel com Linux"},
        {1, 1,
         "Software ejecutado en resoluci\u00f3n de 1920x1080\n"
         "Resoluci\u00f3n m\u00ednima indicada de 1024x768\nCompatible con Linux"},
        {0, 2,
         "Software running at a resolution of 1024x768\n"
         "Minimum resolution indicated of 1024x768\nCompatible with Linux"},
    };
    for (const auto& c : casos) {
        // The window is moved before the flag click, and the move is confirmed, so the rebuilt
        // note must reflect the screen the window is on.
        janela->windowHandle()->setScreen(telas[c.tela]);
        Clicar(Filho<QWidget>(janela.get(), c.idioma == 0   ? "JvImage2"
                                            : c.idioma == 1 ? "JvImage3"
                                                            : "JvImage4"));
        ASSERT_EQ(janela->screen(), telas[c.tela]);
        QString nota = QString::fromUtf8(c.nota);
#ifdef Q_OS_WIN
        // On Windows the expected last line names Windows © instead of Linux.
        nota.replace(QStringLiteral("Linux"), QString::fromUtf8("Windows \u00a9"));
#endif
        EXPECT_EQ(Filho<QLabel>(janela.get(), "Panel7")->text(), nota) << c.tela << " " << c.idioma;
    }
    // Moving to the other screen is enough: the note follows without a new look-up.
    janela->windowHandle()->setScreen(telas[1]);
    EXPECT_TRUE(
        Filho<QLabel>(janela.get(), "Panel7")->text().contains(QStringLiteral("1920x1080")));

    // The sizes shown are never stored; the model of the note is, with its
    // places, for translators.
    const std::string arquivo = testsupport::ReadFile(mPasta.File("IDIOMAS93.INI"));
    // Search strings use the same single-byte encoding the test wrote the INI in. None of the
    // sizes or system names shown may have been written back.
    for (const char* mostrado : {"resolu\xE7\xE3o de 1024x768", "resoluci\xF3n de 1920x1080",
                                 "resolution of 1024x768", "com Linux", "con Linux"}) {
        EXPECT_EQ(arquivo.find(mostrado), std::string::npos) << mostrado << " in " << arquivo;
    }
    // What is stored is the note's model, with %1x%2 in place of the screen size.
    EXPECT_NE(arquivo.find("RESOLUCAO_TELA_TIPOBUS=Software executado em resolu\xE7\xE3o de %1x%2"),
              std::string::npos);
}

// Executar stops the start-up timer exactly once and resets a leftover moAvulso to moQuentaUrbano
// before step 1 shows. Closing the window makes Executar return kResultadoFechado.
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

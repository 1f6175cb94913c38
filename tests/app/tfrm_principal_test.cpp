/*
 * Exercises the main window TFrm_Principal through its accessors. Each project command must be
 * enabled only while a project exists, and the font editor must stay a single window. The project
 * buttons are laid out from the right edge. Titles, captions and status panels must follow the
 * language, and the file choosers ask through a replaceable dialog hook. Grid column widths must
 * be saved to and read from CONFIG_GRIDS.INI in the program directory, and a failing command must
 * be reported while the window goes on. Each test follows the same pattern: change the project
 * with CriarProjeto, DestruirProjeto or DefinirNomeArquivo, call AtualizarEstado, then read the
 * state back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <stdexcept>

#include "cp1252.h"
#include "fecharrelatorio.h"
#include "idiomas.h"
#include "inifile.h"
#include "qtext.h"
#include "testsupport.h"
#include "tfme_destinos.h"
#include "tfrm_editorfontes.h"
#include "tfrm_principal.h"
#include "tprojeto.h"
#include "usererror.h"

namespace {

// Builds a QString from UTF-8 source text so accented expected captions compare correctly.
QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class MainWindow : public ::testing::Test {
  protected:
    // Also used to locate CONFIG_GRIDS.INI, which the grid width tests expect inside this
    // directory.
    testsupport::ScopedProgramDirectory mPasta;
};

// Actions that need an open project. All are disabled without one and all are enabled after
// CriarProjeto and AtualizarEstado.
const char* const kAcoesDeProjeto[] = {
    "Act_SalvarProjeto",   "Act_FecharProjeto",  "Act_TransferirProjeto", "Act_SalvarComoProjeto",
    "Act_ImprimirProjeto", "Act_ExcluirTexto",   "Act_AdicinaTexto",      "Act_ModoTexto",
    "Act_ModoGrafico",     "Act_AlinhaEsquerda", "Act_AlinhaCentro",      "Act_AlinhaDireita",
    "Act_ExpadirEspaco",   "Act_ComprimeEspaco", "Act_InverteLeds",       "Act_CarregaTexto",
    "Act_VerificarProjeto"};

TEST_F(MainWindow, WithoutAProjectEditingIsOffAndTheProjectButtonsHidden)
{
    TFrm_Principal janela;
    janela.resize(1024, 740);
    // Shown because isVisible is false for any widget whose window is hidden; only then does it
    // reflect each button's own state.
    janela.show();
    for (const char* nome : kAcoesDeProjeto) {
        EXPECT_FALSE(janela.Acao(nome)->isEnabled()) << nome;
    }
    // Creating and opening a project stay available with no project.
    EXPECT_TRUE(janela.Acao("Act_NovoProjeto")->isEnabled());
    EXPECT_TRUE(janela.Acao("Act_AbrirProjeto")->isEnabled());
    for (QPushButton* botao :
         {janela.Btn_SalvarProjeto(), janela.Btn_ImprimirProjeto(), janela.Btn_TransferirProjeto(),
          janela.btn_VolaraSelecao(), janela.Btn_VerificarProjeto()}) {
        EXPECT_FALSE(botao->isVisible()) << botao->objectName().toStdString();
    }
    EXPECT_FALSE(janela.Lbl_Salvando()->isVisible());
    EXPECT_EQ(janela.windowTitle(), Q("Paineis Eletrônicos Orvane"));
    // The list's commands need a project.
    EXPECT_FALSE(janela.Fme_Destinos()->Btn_SalvarDestino()->isEnabled());
    EXPECT_FALSE(janela.Fme_Destinos()->Dbg_DestinosExtras()->isEnabled());

    // CriarProjeto takes a widget and returns the project. AtualizarEstado then recomputes
    // actions, buttons and the list's commands.
    janela.CriarProjeto(new QWidget);
    janela.AtualizarEstado();
    for (const char* nome : kAcoesDeProjeto) {
        EXPECT_TRUE(janela.Acao(nome)->isEnabled()) << nome;
    }
    EXPECT_TRUE(janela.Fme_Destinos()->Btn_SalvarDestino()->isEnabled());
    EXPECT_TRUE(janela.Fme_Destinos()->Dbg_DestinosExtras()->isEnabled());
    EXPECT_TRUE(janela.Btn_SalvarProjeto()->isVisible());
    EXPECT_TRUE(janela.Btn_VerificarProjeto()->isVisible());
    // Printing and transferring need an existing file, which a new project does not have.
    EXPECT_FALSE(janela.Btn_ImprimirProjeto()->isEnabled()) << "no file yet";
    EXPECT_FALSE(janela.Btn_TransferirProjeto()->isEnabled());

    // Destroying the project turns everything back off after the next AtualizarEstado.
    janela.DestruirProjeto();
    janela.AtualizarEstado();
    EXPECT_FALSE(janela.Acao("Act_AlinhaEsquerda")->isEnabled());
    EXPECT_FALSE(janela.btn_VolaraSelecao()->isVisible());
    EXPECT_FALSE(janela.Fme_Destinos()->Btn_SalvarDestino()->isEnabled());
}

TEST_F(MainWindow, FontEditorOpensFromItsButtonAndTheListMenuAsOneWindow)
{
    TFrm_Principal janela;
    janela.resize(1024, 740);
    janela.show();
    janela.CriarProjeto(new QWidget);
    janela.AtualizarEstado();
    QToolButton* botao = janela.Btn_EditorFontes();
    ASSERT_TRUE(botao->isVisible());
    EXPECT_GE(botao->x(), 0);
    // The editor button lies wholly to the left of the recent-projects button.
    EXPECT_LE(botao->x() + botao->width(), janela.Btn_Recentes()->x());

    QTest::mouseClick(botao, Qt::LeftButton);
    TFrm_EditorFontes* editor = janela.EditorFontes();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), Q("Editor de Fontes"));

    QAction* entrada = nullptr;
    for (QAction* acao : janela.Fme_Destinos()->PopupMenu1()->actions()) {
        // Scans the popup by object name. The last match wins, and entrada stays nullptr if there
        // is none.
        entrada = acao->objectName() == QStringLiteral("Act_EditorFontes") ? acao : entrada;
    }
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    // Opening it again returns the same editor rather than a second window.
    EXPECT_EQ(janela.EditorFontes(), editor) << "one window, brought to the front";

    editor->close();
    // The editor is deleted through a posted DeferredDelete event, which is flushed here; after
    // that EditorFontes returns nullptr.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela.EditorFontes(), nullptr);
    janela.DestruirProjeto();
}

TEST_F(MainWindow, ProjectButtonsAreLaidOutFromTheRightEdge)
{
    // 125 and 149 pixels as designed, wider where this font needs more for
    // the caption ("Grabar en el PenDrive", "Saving into Pen Drive"); 40
    // pixels from the right edge, 2 between them, the check, then undo, redo and the
    // recent projects.
    for (int idioma : {0, 1, 2}) {
        SCOPED_TRACE(idioma);
        TIdiomas::DefinirIdioma(idioma);
        TFrm_Principal janela;
        janela.resize(1024, 740);
        janela.CriarProjeto(new QWidget);
        janela.AtualizarEstado();
        janela.show();
        // Trace: the first button ends at 984. At 149 pixels wide it starts at 835, so the next
        // button must end at 833.
        int direita = 1024 - 40;
        const std::pair<QWidget*, int> botoes[] = {
            {janela.btn_VolaraSelecao(), 149},    {janela.Btn_TransferirProjeto(), 125},
            {janela.Btn_ImprimirProjeto(), 125},  {janela.Btn_SalvarProjeto(), 125},
            {janela.Btn_VerificarProjeto(), 125},
        };
        for (const auto& [botao, projetada] : botoes) {
            const auto* b = static_cast<QPushButton*>(botao);
            EXPECT_GE(b->width(), projetada) << b->text().toStdString();
            // The caption must fit with 12 pixels to spare beyond its text advance in the button's
            // own font.
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 12)
                << b->text().toStdString() << " is cut";
            EXPECT_EQ(b->x() + b->width(), direita) << b->text().toStdString();
            // Each next button ends two pixels left of this one's start.
            direita = b->x() - 2;
        }
        EXPECT_LT(janela.Btn_Refazer()->x() + janela.Btn_Refazer()->width(),
                  janela.Btn_VerificarProjeto()->x());
        EXPECT_LT(janela.Btn_Desfazer()->x(), janela.Btn_Refazer()->x());
        EXPECT_LT(janela.Btn_Recentes()->x(), janela.Btn_Desfazer()->x());
        EXPECT_LE(janela.Lbl_Salvando()->x() + janela.Lbl_Salvando()->width(),
                  janela.Btn_Recentes()->x());
        // The button bar is 27 pixels high and as wide as the 1024-pixel window.
        EXPECT_EQ(janela.Pnl_Botoes()->height(), 27);
        EXPECT_EQ(janela.Pnl_Botoes()->width(), 1024);
    }
}

TEST_F(MainWindow, TheTitleShowsTheFileOrTheNewProjectMarker)
{
    testsupport::TempDir dados;
    const std::string arquivo = dados.File("linha.ov1");
    // A real file, so this name counts as existing.
    testsupport::WriteFile(arquivo, "x");
    const struct {
        int idioma;
        const char* titulo;
        const char* marca;
    } casos[] = {
        {0, "Paineis Eletrônicos Orvane", " [ NOVO ]"},
        {1, "Paneles Electrónicos Orvane", " [ NUEVO ]"},
        {2, "Electronic Destination Orvane", " [ NEW ]"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        testsupport::ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(caso.idioma);
        TFrm_Principal janela;
        EXPECT_EQ(janela.windowTitle(), Q(caso.titulo));

        TProjeto& projeto = janela.CriarProjeto(new QWidget);
        janela.AtualizarEstado();
        // A project with no file shows the new-project marker after the title.
        EXPECT_EQ(janela.windowTitle(), Q(caso.titulo) + Q(caso.marca));

        projeto.DefinirNomeArquivo(arquivo);
        // Setting a name of an existing file enables printing and transferring even before
        // AtualizarEstado runs.
        EXPECT_TRUE(janela.Btn_ImprimirProjeto()->isEnabled());
        EXPECT_TRUE(janela.Btn_TransferirProjeto()->isEnabled());
        janela.AtualizarEstado();
        // With a file, the marker is replaced by the path inside " [ ... ]".
        EXPECT_EQ(janela.windowTitle(), Q(caso.titulo) + " [ " + ToQString(arquivo) + " ]");

        // A cancelled save empties the name.
        projeto.DefinirNomeArquivo("");
        janela.AtualizarEstado();
        EXPECT_EQ(janela.windowTitle(), Q(caso.titulo) + Q(caso.marca));
        EXPECT_FALSE(janela.Btn_ImprimirProjeto()->isEnabled());

        // A name whose file is gone counts as no file.
        projeto.DefinirNomeArquivo(dados.File("sumiu.ov1"));
        janela.AtualizarEstado();
        EXPECT_EQ(janela.windowTitle(), Q(caso.titulo) + Q(caso.marca));
    }
}

TEST_F(MainWindow, TextsAndStatusBarFollowTheLanguage)
{
    const struct {
        int idioma;
        const char* tela;
        const char* versao;
        const char* salvar;
        const char* voltar;
        const char* numero;
    } casos[] = {
        {0, "Tela 3", "Versão:02.01", "Salvar no HD", "Voltar a Seleção", "Nº Destino"},
        {1, "Pantalla 3", "Versión:02.01 ", "Guardar en el HD", "Volver a la Selección",
         "Nº Destino"},
        {2, "Screen 3", "Version:02.01 ", "Saving into HD", "Back to selection", "Nº Route"},
    };
    // FormatarVersao zero-pads both parts to two digits: (2, 1) gives "02.01", while (10, 12)
    // stays "10.12".
    EXPECT_EQ(TFrm_Principal::FormatarVersao(2, 1), "02.01");
    EXPECT_EQ(TFrm_Principal::FormatarVersao(10, 12), "10.12");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        testsupport::ScopedProgramDirectory pasta;
        TIdiomas::DefinirIdioma(caso.idioma);
        TFrm_Principal janela;
        // Added before AplicarTextos, so the label column's title is refreshed by the same call.
        janela.Fme_Destinos()->AdicionarColuna("ROTULO3", 100);
        janela.AplicarTextos();
        EXPECT_EQ(janela.PainelStatus(0)->text(), Q(caso.tela));
        // The middle status panel stays empty.
        EXPECT_EQ(janela.PainelStatus(1)->text(), QString());
        // The Spanish and English version texts end in a space; the Portuguese one does not.
        EXPECT_EQ(janela.PainelStatus(2)->text(), Q(caso.versao));
        EXPECT_EQ(janela.Btn_SalvarProjeto()->text(), Q(caso.salvar));
        EXPECT_EQ(janela.btn_VolaraSelecao()->text(), Q(caso.voltar));
        // Spanish keeps "Nº Destino"; English uses "Nº Route".
        EXPECT_EQ(janela.Fme_Destinos()->TituloDaColuna(0), Q(caso.numero));
        EXPECT_FALSE(janela.Fme_Destinos()->TituloDaColuna(1).isEmpty());
    }
    TFrm_Principal janela;
    // Status panel widths and the right alignment of the version panel do not depend on the
    // language.
    EXPECT_EQ(janela.PainelStatus(0)->width(), 80);
    EXPECT_EQ(janela.PainelStatus(1)->width(), 685);
    EXPECT_EQ(janela.PainelStatus(2)->width(), 100);
    EXPECT_EQ(janela.PainelStatus(2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(MainWindow, EveryPositionColumnGetsItsLocalizedTitle)
{
    TIdiomas::DefinirIdioma(1);
    TFrm_Principal janela;
    const struct {
        const char* campo;
        const char* titulo;
    } colunas[] = {{"ROTULO1", "Frontal (Posición:1)"},
                   {"ROTULO2", "Lateral (Posiciones:2 y 5)"},
                   {"ROTULO4", "Auxiliar (Posición:4)"},
                   {"ROTULO8", "Lateral Aux 2 (Posiciones:8 y 9)"},
                   {"ROTULO12", "Lateral Aux 4 (Posiciones:12 y 13)"},
                   {"ROTULO15", "Interno 2 (Posición:15)"}};
    for (const auto& coluna : colunas) {
        // Six label columns plus the number column give seven.
        janela.Fme_Destinos()->AdicionarColuna(coluna.campo, 100);
    }
    // AtualizarEstado sets the titles. Paired positions name both, as in "Posiciones:2 y 5".
    janela.AtualizarEstado();
    ASSERT_EQ(janela.Fme_Destinos()->ContarColunas(), 7);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(janela.Fme_Destinos()->TituloDaColuna(i + 1), Q(colunas[i].titulo))
            << colunas[i].campo;
    }
}

TEST_F(MainWindow, TheProgressTextGoesAwayWhenTheOperationFails)
{
    TIdiomas::DefinirIdioma(2);
    TFrm_Principal janela;
    janela.show();
    try {
        // Progresso is scoped. Building it shows Lbl_Salvando with the text of key SALVANDO_HD,
        // and its destruction during stack unwinding hides the label again.
        TFrm_Principal::Progresso progresso(janela, "SALVANDO_HD");
        EXPECT_TRUE(janela.Lbl_Salvando()->isVisible());
        EXPECT_EQ(janela.Lbl_Salvando()->text(), Q("Saving in HD...Wait."));
        // The exception leaves the scope of progresso.
        throw platform::UserError("disk full");
    } catch (const platform::UserError&) {
    }
    EXPECT_FALSE(janela.Lbl_Salvando()->isVisible());
}

TEST_F(MainWindow, EditingKeysAreBound)
{
    TFrm_Principal janela;
    const struct {
        const char* acao;
        Qt::Key tecla;
    } casos[] = {{"Act_AlinhaEsquerda", Qt::Key_F5},
                 {"Act_AlinhaCentro", Qt::Key_F6},
                 {"Act_AlinhaDireita", Qt::Key_F7},
                 {"Act_LimpaTudo", Qt::Key_F8},
                 {"Act_QuadricularPainel", Qt::Key_F12}};
    // F5 to F8 and F12 drive editing actions.
    for (const auto& caso : casos) {
        EXPECT_EQ(janela.Acao(caso.acao)->shortcut(), QKeySequence(caso.tecla)) << caso.acao;
    }
    for (const char* semTecla :
         {"Act_NovoProjeto", "Act_AbrirProjeto", "Act_FecharProjeto", "Act_SalvarProjeto"}) {
        EXPECT_TRUE(janela.Acao(semTecla)->shortcut().isEmpty()) << semTecla;
    }
}

TEST_F(MainWindow, FileDialogsAskWithTheirTitleFilterAndExtension)
{
    testsupport::TempDir dados;
    testsupport::WriteFile(dados.File("existe.ov1"), "x");
    TIdiomas::DefinirIdioma(2);
    TFrm_Principal janela;
    FileDialogRequest pedido;
    QString resposta;
    // Stands in for the real dialog: it records the request and returns the prepared answer, so
    // each chooser runs without user input.
    janela.ExecutarDialogo = [&](const FileDialogRequest& r) {
        pedido = r;
        return resposta;
    };

    // Builds the full path of a name inside the temporary directory.
    const auto d = [&](const char* nome) { return ToQString(dados.File(nome)); };
    // Each case names the chooser and the dialog's answer, then the expected save flag, title,
    // extension, resulting path and failure flag.
    const struct {
        const char* dialogo;
        QString resposta;
        bool salvar;
        const char* titulo;
        const char* extensao;
        QString caminho;
        bool falhou;
    } casos[] = {
        {"projeto", d("linha"), true, "Save File...", ".ov1", d("linha.ov1"), false},
        {"projeto-como", d("linha.dat"), true, "Save File As...", ".ov1", d("linha.dat"), false},
        {"projeto", QString(), true, "Save File...", ".ov1", QString(), true},
        {"projeto", Q("   "), true, "Save File...", ".ov1", Q("   "), true},
        {"abrir", d("existe"), false, "Open File...", ".ov1", d("existe.ov1"), false},
        {"abrir", d("falta"), false, "Open File...", ".ov1", d("falta.ov1"), true},
        {"pendrive", d("carro"), true, "Save to PenDrive...", ".ovn", d("carro.ovn"), false},
        {"pendrive", QString(), true, "Save to PenDrive...", ".ovn", QString(), true},
    };
    // Traces: "linha" gets ".ov1" appended, while "linha.dat" from save-as is kept. An empty
    // answer fails, and a blank one fails but is returned as given. Opening "falta" gets its
    // extension yet fails because the file is absent. The pen-drive chooser uses ".ovn".
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.dialogo) + " " + caso.resposta.toStdString());
        resposta = caso.resposta;
        const std::string tipo = caso.dialogo;
        // The dialog name picks the chooser; "projeto-como" passes true for save-as.
        const EscolhaArquivo escolha = tipo == "abrir" ? janela.EscolherArquivoAbrir()
                                       : tipo == "pendrive"
                                           ? janela.EscolherArquivoPenDrive()
                                           : janela.EscolherArquivoProjeto(tipo == "projeto-como");
        EXPECT_EQ(pedido.save, caso.salvar);
        EXPECT_EQ(pedido.title, Q(caso.titulo));
        EXPECT_EQ(pedido.extension, Q(caso.extensao));
        EXPECT_EQ(ToQString(escolha.caminho), caso.caminho);
        EXPECT_EQ(escolha.falhou, caso.falhou);
    }
    // QtFilter turns a "|"-separated list of description and pattern into Qt's ";;" form. A
    // description that already holds parentheses keeps only them. Otherwise its ";"-separated
    // patterns are added in parentheses, separated by spaces.
    EXPECT_EQ(QtFilter(Q("File Type (*.ov1)|*.ov1|All Files (*.*)|*.*")),
              Q("File Type (*.ov1);;All Files (*.*)"));
    EXPECT_EQ(QtFilter(Q("Pictures|*.png;*.jpg")), Q("Pictures (*.png *.jpg)"));
}

// Drags the right border of a column of the grid's title row by `delta` pixels.
void ArrastarBorda(QTableView& grade, int coluna, int delta)
{
    QHeaderView& titulos = *grade.horizontalHeader();
    // The last pixel of the section is its viewport position plus its size minus 1, the place
    // where the header offers resizing.
    const int borda = titulos.sectionViewportPosition(coluna) + titulos.sectionSize(coluna) - 1;
    const QPoint inicio(borda, titulos.height() / 2);
    // Press, two moves and release all go to the header's viewport, which receives its mouse
    // events.
    QTest::mousePress(titulos.viewport(), Qt::LeftButton, {}, inicio);
    QTest::mouseMove(titulos.viewport(), inicio + QPoint(delta / 2, 0));
    QTest::mouseMove(titulos.viewport(), inicio + QPoint(delta, 0));
    QTest::mouseRelease(titulos.viewport(), Qt::LeftButton, {}, inicio + QPoint(delta, 0));
}

TEST_F(MainWindow, AColumnResizedByTheUserIsKeptInTheGridFile)
{
    TFrm_Principal janela;
    janela.resize(1024, 740);
    janela.CriarProjeto(new QWidget);
    janela.AtualizarEstado();
    TFme_Destinos& lista = *janela.Fme_Destinos();
    lista.AdicionarColuna("ROTULO1", 150);
    lista.AdicionarColuna("ROTULO2", 150);
    lista.AdicionarColuna("ROTULO3", 150);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const std::string ini = mPasta.File("CONFIG_GRIDS.INI");
    // Building columns programmatically writes no section.
    EXPECT_FALSE(platform::IniFile(ini).SectionExists("Frm_Principal_Dbg_DestinosExtras"))
        << "building the columns writes nothing";

    // Column 2 is ROTULO2: 150 plus 30 gives 180. Only the dragged column is written, keyed by its
    // field name.
    ArrastarBorda(*lista.Dbg_DestinosExtras(), 2, 30);
    EXPECT_EQ(lista.LarguraColuna(2), 180);
    EXPECT_EQ(platform::ReadProfileString(ini, "Frm_Principal_Dbg_DestinosExtras", "ROTULO2", "?"),
              "180");
    EXPECT_EQ(platform::IniFile(ini).ReadSection("Frm_Principal_Dbg_DestinosExtras"),
              std::vector<std::string>{"ROTULO2"});

    // The number column is stored under NRO_DESTINO with the width it ended at.
    ArrastarBorda(*lista.Dbg_DestinosExtras(), 0, 10);
    EXPECT_EQ(
        platform::ReadProfileString(ini, "Frm_Principal_Dbg_DestinosExtras", "NRO_DESTINO", "?"),
        std::to_string(lista.LarguraColuna(0)));

    // The last column fills the grid; its width is never stored.
    ArrastarBorda(*lista.Dbg_DestinosExtras(), 3, -20);
    // Dragging column 3, the last one, leaves no ROTULO3 key.
    EXPECT_FALSE(platform::IniFile(ini).ValueExists("Frm_Principal_Dbg_DestinosExtras", "ROTULO3"));
}

TEST_F(MainWindow, StoredWidthsAnswerTheProposal)
{
    const std::string ini = mPasta.File("CONFIG_GRIDS.INI");
    // The section is written in lower case while reads use mixed case, so the section name is
    // matched without regard to case.
    testsupport::WriteFile(ini,
                           "[frm_principal_dbg_destinosextras]\r\nROTULO1=210\r\nROTULO4=abc\r\n");
    TFrm_Principal janela;
    const struct {
        const char* campo;
        int proposta;
        bool resposta;
        int largura;
        const char* gravado;
    } casos[] = {
        {"ROTULO1", 90, true, 210, "210"}, {"rotulo1", 0, true, 210, "210"},
        {"ROTULO2", 90, false, 90, "90"},  {"ROTULO3", 0, false, 0, "?"},
        {"ROTULO4", 70, false, 70, "70"}, // a width that is no number is replaced
    };
    // Trace: ROTULO1 (also as "rotulo1") answers true and replaces the proposal with 210. ROTULO2
    // is missing, answers false, keeps 90 and stores it. ROTULO3 with proposal 0 answers false and
    // writes nothing. ROTULO4's "abc" answers false and is overwritten with 70.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo);
        int largura = caso.proposta;
        EXPECT_EQ(janela.LerLarguraColuna(caso.campo, largura), caso.resposta);
        EXPECT_EQ(largura, caso.largura);
        EXPECT_EQ(
            platform::ReadProfileString(ini, "Frm_Principal_Dbg_DestinosExtras", caso.campo, "?"),
            caso.gravado);
    }
}

TEST_F(MainWindow, AFailingCommandIsReportedAndTheWindowGoesOn)
{
    TFrm_Principal janela;
    janela.CriarProjeto(new QWidget);
    janela.AtualizarEstado();
    janela.show();
    int vezes = 0;
    janela.Fme_Destinos()->OnSalvarDestino = [&](QObject*) {
        ++vezes;
        // The message is handed over in CP1252, and the report is expected to show it in UTF-8
        // with a period added.
        throw platform::UserError(platform::Utf8ToCp1252("Não foi possível salvar"));
    };
    // Two rounds show the window keeps handling commands after a failure.
    for (int rodada = 0; rodada < 2; ++rodada) {
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        auto relatorio = std::make_shared<QString>();
        // The shared string is expected to hold the text of the report that the failing command
        // raises.
        FecharRelatorio(relatorio);
        // F2 on the main window reaches the list's save command.
        QTest::keyClick(&janela, Qt::Key_F2);
        EXPECT_EQ(*relatorio, Q("Não foi possível salvar.")) << "round " << rodada;
        EXPECT_TRUE(janela.isVisible());
    }
    // The failing callback ran once per round.
    EXPECT_EQ(vezes, 2);
}

} // namespace

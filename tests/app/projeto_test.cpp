/*
 * End-to-end tests of the designer's main window, driven through the Designer fixture: typing into
 * LED panels, storing numbers, saving and reopening project files, transferring to a pen drive,
 * and running the simulator and its GIF export. Each test builds its own Designer. `respostas`
 * records every message shown (`textos`, `Mostrou`), answers questions from the `fila` queue in
 * order, and can watch each message through `observar`. Save dialogs take their paths from
 * `caminhos`, and the main window's `Executar...` hooks stand in for the wizards, dialogs and
 * listings. Most tests type with `Digitar`, store the number with `SalvarDestino`, and only then
 * save or transfer the project, because only stored numbers reach the table.
 */
#include <gtest/gtest.h>
#include <numeric>

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <tuple>

#include "controllerfilereader.h"
#include "decodedgif.h"
#include "designerfixture.h"
#include "dtm_destino.h"
#include "filechoice.h"
#include "flexled.h"
#include "ledmatrixwidget.h"
#include "mensagem.h"
#include "qtext.h"
#include "tcfgrotativo.h"
#include "testsupport.h"
#include "textos.h"
#include "textosfixos.h"
#include "tfme_coresled.h"
#include "tfme_destinos.h"
#include "tfme_fontes.h"
#include "tfme_painel.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"
#include "tfrm_principal.h"
#include "tprojeto.h"

namespace {

using store::MemTable;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Types and stores two numbers, saves the file, closes it, and opens it again to check that both
// numbers come back with the same LEDs.
TEST(Projeto, FromTheWizardToTheFileAndBack)
{
    TempDir dir;
    // One front panel of 13 rows by 128 columns, so the table has one label column and the
    // editor's font is the 13x7 one.
    Designer d({{PanelPosition::F, 13, 128}});
    ASSERT_NE(d.janela.Editor(), nullptr);
    // One label column after the number, taking the whole width and more.
    ASSERT_EQ(d.Lista().ContarColunas(), 2);
    EXPECT_EQ(d.Lista().CampoDaColuna(1), "ROTULO1");
    EXPECT_EQ(d.Matriz(1).NroLinhas(), 13);
    EXPECT_EQ(d.Matriz(1).FonteUtilizada(), tfLumivaria13x7);
    // Before any save there is no saving notice, and nothing can be transferred yet.
    EXPECT_FALSE(d.janela.Lbl_Salvando()->isVisible());
    EXPECT_FALSE(d.janela.Btn_TransferirProjeto()->isEnabled());

    d.Digitar(1, QStringLiteral("CENTRO"));
    EXPECT_EQ(d.Matriz(1).FonteUtilizada(), tfLumivaria13x7) << "typing keeps the panel's font";
    // The content is taken at the panel's own size, 13x128, so it can be compared with what comes
    // back after reopening.
    const std::string primeiro = d.Matriz(1).GerarConteudo(13, 128);
    d.SalvarDestino();
    // Storing a number empties the editors: no lit column is left, and the next number starts
    // blank.
    EXPECT_EQ(d.Matriz(1).UltimaColunaAcesa(), 0) << "the editors are cleared for the next number";
    d.Digitar(1, QStringLiteral("BAIRRO"));
    const std::string segundo = d.Matriz(1).GerarConteudo(13, 128);
    d.SalvarDestino();

    d.caminhos.push_back(dir.File("linha"));
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_TRUE(d.respostas.Mostrou("MSG_SLV_ARQUIVO_SUCESSO"));
    EXPECT_EQ(d.janela.ProjetoAtual()->NomeArquivo(), dir.File("linha.ov1"));
    EXPECT_FALSE(d.janela.Documento().Changed());
    EXPECT_TRUE(d.janela.Btn_TransferirProjeto()->isEnabled());

    // Cleared so that the check below sees only what closing shows.
    d.respostas.textos.clear();
    ASSERT_TRUE(d.janela.Act_FecharProjetoExecute());
    EXPECT_TRUE(d.respostas.textos.empty()) << "a saved project closes without a question";
    EXPECT_EQ(d.janela.ProjetoAtual(), nullptr);

    // `ArquivoParaAbrir` supplies the file the open action would otherwise ask for.
    d.janela.ArquivoParaAbrir = dir.File("linha.ov1");
    d.janela.Act_AbrirProjetoExecute();
    ASSERT_NE(d.janela.Editor(), nullptr);
    EXPECT_EQ(d.Matriz(1).NroLinhas(), 13);
    // `CarregarNumero` takes a zero-based row index: 0 loads the first stored number, "CENTRO",
    // and 1 loads the second, "BAIRRO".
    d.CarregarNumero(0);
    EXPECT_EQ(d.Matriz(1).GerarConteudo(13, 128), primeiro);
    d.CarregarNumero(1);
    EXPECT_EQ(d.Matriz(1).GerarConteudo(13, 128), segundo);

    // Looking at numbers changes nothing: the title has no "*" and closing
    // asks nothing.
    EXPECT_FALSE(d.janela.windowTitle().endsWith(QStringLiteral(" *")));
    // Cleared again so that a question from this close, and not one from earlier, would be seen.
    d.respostas.textos.clear();
    EXPECT_TRUE(d.janela.Act_FecharProjetoExecute());
    EXPECT_TRUE(d.respostas.textos.empty());
}

// Panel 2 is typed in before panel 1, so moving the focus between panels must not hand one panel's
// font to the other.
TEST(Projeto, EachPanelKeepsItsFontWhileTheUserMovesBetweenThem)
{
    Designer d({{PanelPosition::F, 13, 128}, {PanelPosition::L, 8, 80}});
    EXPECT_EQ(d.Matriz(1).FonteUtilizada(), tfLumivaria13x7);
    d.Digitar(2, QStringLiteral("X"));
    d.Digitar(1, QStringLiteral("Y"));
    EXPECT_EQ(d.Matriz(1).FonteUtilizada(), tfLumivaria13x7);
    EXPECT_EQ(d.Matriz(2).FonteUtilizada(), tfLumivaria8x7);
}

// A 16x96 front panel is split at column 28. Each script types into both parts, and the test reads
// where the left part's last character ends.
TEST(Projeto, AligningInADividedPanelKeepsEachPartOnThePanel)
{
    struct Caso {
        const char* nome;
        const char* roteiro;
        // Compared with the `Caractere` of each typed record, so only its first byte is used.
        const char* ultimoDaEsquerda; // the left part's last character
        // Compared with `ColunaFinal` of the last record that holds `ultimoDaEsquerda`.
        int fimDaEsquerda;            // the column after it
    };
    const Caso casos[] = {
        // The left part's line ends at the division, clear of the centred
        // right part; the left alignment takes it back to column 1.
        {"right in the left part", "123{Right}{Right}{Right}CENTRO{F6}{Home}{F7}", "3", 28},
        {"and back to the left", "123{Right}{Right}{Right}CENTRO{F6}{Home}{F7}{F5}", "3", 25},
        // "A" reaches over the division: the right part's "B" cannot start
        // there, so the left alignment is refused and "B" stays right.
        {"left in the right part refused", "123{Right}AB{F7}{F5}", "A", 34},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Designer d({{PanelPosition::F, 16, 96}});
        // The division button of the LED colour frame divides the panel, and on 96 columns the
        // division lands at column 28.
        d.Editor().Fme_CoresLED()->btnHabilitarDivColuna()->click();
        ASSERT_EQ(d.Matriz(1).DivisaoNaColuna(), 28);
        // The 8x7 font is set before anything is typed, so all three scripts measure characters of
        // that width.
        d.Editor().Fme_Fontes()->DefinirFonte(tfLumivaria8x7);
        // An empty text only clicks panel 1, giving it the focus for the keys `Teclar` sends next.
        d.Digitar(1, QString());
        // The script names keys in braces, such as {Right}, {Home} and {F5} to {F7}, between runs
        // of plain characters.
        Teclar(d, 1, QString::fromLatin1(caso.roteiro));
        ConferirLinha(d.Matriz(1));
        const TTextoDigitado& t = d.Matriz(1).TextoDigitado();
        int fim = 0;
        // Every record is scanned and the last match wins, so a character that repeats is measured
        // at its final place. If the character is never found, `fim` stays 0 and the expectation
        // fails.
        for (const TCfgChar& r : t) {
            if (r.Caractere == caso.ultimoDaEsquerda[0]) {
                fim = r.ColunaFinal();
            }
        }
        EXPECT_EQ(fim, caso.fimDaEsquerda);
    }
}

// Closing the vehicle wizard at startup must end the program and leave no project open.
TEST(Projeto, ClosingTheWizardAtStartEndsTheProgram)
{
    testsupport::ScopedProgramDirectory pasta;
    TFrm_Principal janela;
    // Stopped so that startup runs only through the direct `Timer1Timer` call below, and not a
    // second time from the timer.
    janela.Timer1()->stop();
    bool encerrado = false;
    // Replaced so the test can see that the program was asked to end, without actually quitting.
    janela.EncerrarPrograma = [&] { encerrado = true; };
    // The stubbed wizard answers as if its close box was used.
    janela.ExecutarTipoOnibus = [](WizardContext&, QWidget*) { return kResultadoFechado; };
    janela.Timer1Timer();
    EXPECT_TRUE(encerrado);
    EXPECT_EQ(janela.ProjetoAtual(), nullptr);
}

// Two panels of one number are stored as one row each, and the next number is opened as a
// placeholder row.
TEST(Projeto, SavingANumberWritesEveryPanelAndOpensTheNext)
{
    Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
    d.Digitar(1, QStringLiteral("AB"));
    d.Digitar(2, QStringLiteral("CD"));
    d.SalvarDestino();
    auto linhas = Linhas(d.Dados());
    // Rows are keyed by (extra, panel, number). Storing number 1 gives F and L rows for number 1
    // plus the F placeholder for number 2 (marked NOVO), 3 rows in all.
    ASSERT_EQ(linhas.size(), 3u);
    const MemTable::Values& f1 = linhas.at({false, 1, 1});
    const MemTable::Values& l1 = linhas.at({false, 2, 1});
    EXPECT_EQ(std::get<std::string>(Campo(d.Dados(), f1, "ROTULO1")), "AB");
    EXPECT_EQ(std::get<std::string>(Campo(d.Dados(), l1, "ROTULO1")), "CD");
    EXPECT_TRUE(std::get<bool>(Campo(d.Dados(), linhas.at({false, 1, 2}), "NOVO")));
    // Division 0: the area starts at column 1 and the division fields stay empty.
    EXPECT_EQ(Inteiro(d.Dados(), f1, "POSXINICIAL"), 1);
    // With no division the area spans the whole width, so the final column equals the panel's 80
    // columns.
    EXPECT_EQ(Inteiro(d.Dados(), f1, "POSXFINAL"), 80);
    EXPECT_TRUE(Nulo(d.Dados(), f1, "DIV_COLUNA"));
    EXPECT_TRUE(Nulo(d.Dados(), f1, "COR_DIVISAO"));
    // Slot 2 was never filled: its fields are empty.
    EXPECT_TRUE(Nulo(d.Dados(), f1, "CONFIG_PAINEL2"));
    EXPECT_TRUE(Nulo(d.Dados(), f1, "NRO_ROTATIVO2"));

    // N + 1: F edits its placeholder, L's row is made, N + 2 is opened.
    d.Digitar(1, QStringLiteral("EF"));
    d.SalvarDestino();
    linhas = Linhas(d.Dados());
    EXPECT_EQ(linhas.size(), 5u);
    EXPECT_FALSE(std::get<bool>(Campo(d.Dados(), linhas.at({false, 1, 2}), "NOVO")));
    EXPECT_EQ(std::get<std::string>(Campo(d.Dados(), linhas.at({false, 1, 2}), "ROTULO1")), "EF");
    ASSERT_TRUE(linhas.count({false, 2, 2}));
    EXPECT_TRUE(Nulo(d.Dados(), linhas.at({false, 2, 2}), "CONFIG_PAINEL1"))
        << "an empty side panel stores an empty slot";
    EXPECT_TRUE(std::get<bool>(Campo(d.Dados(), linhas.at({false, 1, 3}), "NOVO")));

    // Loading number 1 again and emptying it clears what was stored.
    d.CarregarNumero(0);
    EXPECT_EQ(d.Matriz(1).Rotulo(), "AB");
    d.janela.Act_LimpaTudoExecute();
    d.SalvarDestino();
    EXPECT_TRUE(Nulo(d.Dados(), Linhas(d.Dados()).at({false, 1, 1}), "CONFIG_PAINEL1"));
}

// Scrolling is kept on destinations but forced off on extras, and only slot 1 of an extra takes
// the departure time.
TEST(Projeto, ExtrasCarryTheDepartureTimeAndNeverScroll)
{
    Designer d({{PanelPosition::F, 13, 128}, {PanelPosition::L, 8, 80}});
    QPushButton* horario = d.Lista().Btn_HorarioSaida();
    // Scrolling on the front destination, stored and loaded back.
    d.Digitar(1, QStringLiteral("ROLA"));
    // Scrolling is switched on before the store, so the stored row has ROLAGEM true.
    d.Editor().Fme_Rolagem()->Btn_RolarClick();
    d.SalvarDestino();
    EXPECT_TRUE(std::get<bool>(Campo(d.Dados(), Linhas(d.Dados()).at({false, 1, 1}), "ROLAGEM")));
    // Switched off in the editor first, so the reload on the next line can only turn it on from
    // the stored row.
    d.Editor().Fme_Rolagem()->Btn_NaoRolarClick();
    d.CarregarNumero(0);
    EXPECT_TRUE(d.Editor().Fme_Rolagem()->Rolando());
    EXPECT_FALSE(horario->isEnabled()) << "no departure time on destinations";

    // Moving the list to extras turns scrolling off and disables its button.
    d.Clicar(d.Lista().Btn_TextoExtra());
    EXPECT_TRUE(d.Lista().Extra());
    EXPECT_FALSE(d.Editor().Fme_Rolagem()->Rolando());
    EXPECT_FALSE(d.Editor().Fme_Rolagem()->Btn_Rolar()->isEnabled());

    // The side panel's departure time at columns 10 to 34, rows 1 to 8.
    d.Digitar(2, QString());
    d.Editor().Fme_Rotativo()->Rbt_Rotativo(1)->click();
    EXPECT_TRUE(horario->isEnabled());
    // The departure time is placed at the cursor. Its end column depends on the time's width, so
    // it is read back and not fixed.
    d.Matriz(2).PosicionarCursor(10, 1);
    d.Clicar(horario);
    ASSERT_EQ(d.Matriz(2).HorarioColunaInicial(), 10);
    const int depois = d.Matriz(2).HorarioColunaFinal();
    ASSERT_GT(depois, 10);
    d.SalvarDestino();
    // The key's `true` marks an extra row, for panel 2 and number 1.
    const MemTable::Values& l = Linhas(d.Dados()).at({true, 2, 1});
    EXPECT_EQ(Inteiro(d.Dados(), l, "POSXINICIAL"), 10);
    EXPECT_EQ(Inteiro(d.Dados(), l, "POSXFINAL"), depois);
    // Rows 1 to 8 are the whole height of this 8-row side panel.
    EXPECT_EQ(Inteiro(d.Dados(), l, "POSYINICIAL"), 1);
    EXPECT_EQ(Inteiro(d.Dados(), l, "POSYFINAL"), 8);

    d.Editor().Fme_Rotativo()->Rbt_Rotativo(2)->click();
    EXPECT_FALSE(horario->isEnabled()) << "only slot 1 carries the departure time";
}

// F12 toggles the ruler on the front (panel 1) and leaves the panel numbered 6, used here for LA1,
// without one.
TEST(Projeto, GridLinesToggleOnTheMainPanelsOnly)
{
    Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::LA1, 8, 80}});
    QTest::keyClick(&d.janela, Qt::Key_F12);
    EXPECT_TRUE(d.Matriz(1).Regua());
    EXPECT_FALSE(d.Matriz(6).Regua());
}

// A project of a front and a rear panel, saved as the designer saves it.
void SalvarFrenteETraseira(const std::string& caminho)
{
    Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::T, 13, 96}});
    d.Digitar(1, QStringLiteral("A"));
    d.SalvarDestino();
    // Assigned, not appended, so this save takes exactly this path.
    d.caminhos = {caminho};
    d.janela.Act_SalvarProjetoExecute();
}

// Opening a file that has F and T into a designer showing F, L, T and A keeps all four panels:
// opening adds positions and removes none.
TEST(Projeto, OpeningOnlySwitchesPositionsOn)
{
    TempDir dir;
    SalvarFrenteETraseira(dir.File("ft.ov1"));
    Designer d({{PanelPosition::F, 8, 80},
                {PanelPosition::L, 8, 80},
                {PanelPosition::T, 13, 96},
                {PanelPosition::A, 8, 40}});
    // The queued No answers the one question the open action asks here.
    d.respostas.fila = {TMensagem::kResultadoNao};
    d.janela.ArquivoParaAbrir = dir.File("ft.ov1");
    d.janela.Act_AbrirProjetoExecute();
    for (int painel : {1, 2, 3, 4}) {
        EXPECT_NE(d.Editor().Matriz(painel), nullptr) << painel;
    }
    // Four panels give the number column plus four label columns, 5 in all.
    ASSERT_EQ(d.Lista().ContarColunas(), 5);

    // The first opening proposes each column's share to the grid file and
    // keeps the default width; the next opening takes the stored widths.
    const int padrao = d.Lista().Dbg_DestinosExtras()->horizontalHeader()->defaultSectionSize();
    EXPECT_EQ(d.Lista().LarguraColuna(1), padrao);
    int guardada = 0;
    ASSERT_TRUE(d.janela.LerLarguraColuna("ROTULO1", guardada));
    EXPECT_NE(guardada, padrao);
    d.respostas.fila = {TMensagem::kResultadoNao};
    // The same `ArquivoParaAbrir` is opened a second time, and now the stored width is applied.
    d.janela.Act_AbrirProjetoExecute();
    EXPECT_EQ(d.Lista().LarguraColuna(1), guardada);
}

// The grid file's path is made unwritable in three ways. The project must still open fully, with
// widths kept in memory for the session.
TEST(Projeto, AGridFileThatCannotBeKeptLeavesTheWidthsToTheSession)
{
    TempDir dir;
    SalvarFrenteETraseira(dir.File("ft.ov1"));
    for (const char* tipo : {"read-only", "folder", "fifo"}) {
        SCOPED_TRACE(tipo);
        Designer d({{PanelPosition::F, 8, 80}});
        // `pasta` is the fixture's program directory, where the grid file lives.
        const std::string grade = d.pasta.File("CONFIG_GRIDS.INI");
        const std::string tipoDado = tipo;
        if (tipoDado == "read-only") {
            WriteFile(grade, "[OUTRA]\r\nX=1\r\n");
            chmod(grade.c_str(), 0444);
        } else {
            // A folder or a FIFO takes the file's name, so it cannot be opened as an ordinary
            // file.
            ASSERT_EQ(
                tipoDado == "folder" ? mkdir(grade.c_str(), 0755) : mkfifo(grade.c_str(), 0644), 0);
        }
        d.respostas.fila = {TMensagem::kResultadoNao};
        d.janela.ArquivoParaAbrir = dir.File("ft.ov1");
        d.janela.Act_AbrirProjetoExecute();
        // The open completed: both panels, their label columns, the buttons.
        EXPECT_NE(d.Editor().Matriz(3), nullptr);
        // The designer's F plus the file's T gives the number column, ROTULO1 and ROTULO3, 3 in
        // all, and T's label is column 2.
        ASSERT_EQ(d.Lista().ContarColunas(), 3);
        EXPECT_TRUE(d.janela.Btn_ImprimirProjeto()->isEnabled());
        EXPECT_TRUE(d.janela.Btn_TransferirProjeto()->isEnabled());
        int guardada = 0;
        ASSERT_TRUE(d.janela.LerLarguraColuna("ROTULO3", guardada)) << "kept for the session";
        d.respostas.fila = {TMensagem::kResultadoNao};
        d.janela.Act_AbrirProjetoExecute();
        EXPECT_EQ(d.Lista().LarguraColuna(2), guardada);
        d.janela.GravarLarguraColuna("ROTULO3", 177);
        int depois = 0;
        // Read back in lower case: the value written under "ROTULO3" is found as "rotulo3", so the
        // lookup ignores case.
        ASSERT_TRUE(d.janela.LerLarguraColuna("rotulo3", depois));
        EXPECT_EQ(depois, 177);
        if (tipoDado == "read-only") {
            EXPECT_EQ(ReadFile(grade), "[OUTRA]\r\nX=1\r\n");
        }
    }
}

// A project file missing two columns still opens, and the missing columns are reported together in
// one message.
TEST(Projeto, OpeningAProjectMissingColumnsWarnsOncePerColumn)
{
    TempDir dir;
    {
        Designer d({{PanelPosition::F, 8, 80}});
        d.Digitar(1, QStringLiteral("A"));
        d.SalvarDestino();
        d.caminhos = {dir.File("p.ov1")};
        d.janela.Act_SalvarProjetoExecute();
    }
    {
        // An older tool's file: two columns fewer.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.File("p.ov1").c_str(), &db), SQLITE_OK);
        for (const char* coluna : {"TAMANHO_MENSAGEM", "FONTE_HORARIO"}) {
            const std::string sql =
                std::string("ALTER TABLE Cds_DestinosExtras DROP COLUMN ") + coluna;
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
    }
    Designer d({{PanelPosition::F, 8, 80}});
    d.respostas.fila = {TMensagem::kResultadoNao};
    d.respostas.textos.clear();
    d.janela.ArquivoParaAbrir = dir.File("p.ov1");
    d.janela.Act_AbrirProjetoExecute();
    ASSERT_NE(d.janela.Editor(), nullptr) << "the project still opens";
    int avisos = 0;
    // Only messages that mention TAMANHO_MENSAGEM are counted. The single one must list
    // FONTE_HORARIO first and TAMANHO_MENSAGEM second, joined by CRLF, whatever order the columns
    // were dropped in.
    for (const std::string& texto : d.respostas.textos) {
        if (texto.find("TAMANHO_MENSAGEM") != std::string::npos) {
            ++avisos;
            EXPECT_EQ(texto, AvisoColunaAusente(0, "FONTE_HORARIO") + "\r\n"
                                 + AvisoColunaAusente(0, "TAMANHO_MENSAGEM"));
        }
    }
    EXPECT_EQ(avisos, 1);
}

// Going back to the selection, choosing to add panels and then leaving the composition wizard with
// "return" must keep the same editor and columns, with no L panel.
TEST(Projeto, AddingPanelsCancelledLeavesTheProjectAsItWas)
{
    Designer d({{PanelPosition::F, 8, 80}});
    d.respostas.fila = {TMensagem::kResultadoNao};
    d.janela.ExecutarAdicionarPainel = [](QWidget*) { return 2; };
    d.janela.ExecutarComposicao = [](WizardContext& c, bool, QWidget*) {
        // The stub turns L on in the wizard's context before it returns, so the test also shows
        // that this change is thrown away.
        store::Registro(c.paineis, PanelPosition::L).DefinirAtivo(true, ModeloOnibus::moAvulso);
        return kResultadoRetornar;
    };
    TFme_Painel* antes = d.janela.Editor();
    d.janela.Act_VoltarASelecaoExecute();
    EXPECT_EQ(d.janela.Editor(), antes);
    EXPECT_EQ(d.Editor().Matriz(2), nullptr);
    EXPECT_EQ(d.Lista().ContarColunas(), 2);
    EXPECT_FALSE(d.janela.Lbl_Salvando()->isVisible());
}

// The pen drive file holds the destination blocks, and the list goes back to extras before the
// success message, when extras were showing at the start.
TEST(Projeto, ThePenDriveFileHoldsEveryAddressAndTheListKeepsItsKind)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
    d.Digitar(1, QStringLiteral("UM"));
    d.Digitar(2, QStringLiteral("LADO"));
    d.SalvarDestino();
    // An extra is stored as well, so the transfer starts with the list on extras.
    d.Clicar(d.Lista().Btn_TextoExtra());
    d.Digitar(1, QStringLiteral("X"));
    d.SalvarDestino();
    d.caminhos = {dir.File("p.ov1")};
    d.janela.Act_SalvarProjetoExecute();

    d.caminhos = {dir.File("SIGN")};
    bool extrasNoSucesso = false;
    // Runs for each message shown, capturing the list's state at the very moment the success
    // message appears.
    d.respostas.observar = [&](const std::string& texto) {
        if (texto == Texto("AVISO_GRV_PENDRIVE_SUCESSO")) {
            extrasNoSucesso = d.Lista().Extra() && d.Dados().ModoExtra();
        }
    };
    d.janela.Act_TransferirProjetoExecute();
    EXPECT_TRUE(extrasNoSucesso) << "the list is back on extras before the success message";
    d.respostas.observar = nullptr;
    EXPECT_TRUE(d.respostas.Mostrou("MSG_GRAVA_FAT32"));
    EXPECT_TRUE(d.respostas.Mostrou("AVISO_GRV_PENDRIVE_SUCESSO"));
    EXPECT_TRUE(d.Lista().Extra()) << "the list shows extras again";
    const std::string bytes = ReadFile(dir.File("SIGN.ovn"));
    const ControllerFile file = ReadControllerFile(bytes);
    EXPECT_TRUE(file.Ok());
    std::set<int> enderecos;
    for (const ControllerBlock& bloco : file.blocks) {
        if (bloco.kind == ControllerBlock::Kind::Destination) {
            enderecos.insert(bloco.address);
        }
    }
    // Only Destination blocks count, and their addresses must be exactly these three.
    EXPECT_EQ(enderecos, (std::set<int>{1, 2, 5}));

    // Declining the overwrite leaves the old file and says nothing.
    d.respostas.textos.clear();
    d.Clicar(d.Lista().Btn_TextoDestino());
    // The three answers are used in order; the last one, No, declines overwriting the existing
    // SIGN.ovn.
    d.respostas.fila = {TMensagem::kResultadoOk, TMensagem::kResultadoSim,
                        TMensagem::kResultadoNao};
    d.caminhos = {dir.File("SIGN.ovn")};
    d.Digitar(1, QStringLiteral("Z"));
    d.SalvarDestino();
    d.janela.Act_TransferirProjetoExecute();
    // The file's bytes are compared with the first transfer's, so any rewrite would show.
    EXPECT_EQ(ReadFile(dir.File("SIGN.ovn")), bytes);
    EXPECT_FALSE(d.respostas.Mostrou("AVISO_GRV_PENDRIVE_SUCESSO"));
    EXPECT_FALSE(d.Lista().Extra());
    EXPECT_FALSE(d.janela.Lbl_Salvando()->isVisible());
}

// Designer and CSV import, given the same texts, must write field-for-field the same rows.
TEST(Projeto, TheDesignerAndTheImportStoreTheSameRows)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
    d.Digitar(1, QStringLiteral("CENTRO"));
    d.Digitar(2, QStringLiteral("LADO"));
    d.SalvarDestino();
    d.Digitar(1, QStringLiteral("BAIRRO"));
    d.Digitar(2, QStringLiteral("VIA"));
    d.SalvarDestino();
    d.caminhos = {dir.File("designer.ov1")};
    d.janela.Act_SalvarProjetoExecute();

    // The same four panel texts as typed above, as two numbers of F and L.
    WriteFile(dir.File("rotas.csv"), "kind,number,position,rows,cols,text\n"
                                     "D,1,F,8,80,CENTRO\n"
                                     "D,1,L,8,80,LADO\n"
                                     "D,2,F,8,80,BAIRRO\n"
                                     "D,2,L,8,80,VIA\n");
    const auto importado =
        testsupport::RunCli({"import", dir.File("rotas.csv"), "-o", dir.File("import.ov1")});
    ASSERT_EQ(importado.status, 0) << importado.err;

    TDtm_Destino designer;
    TDtm_Destino importacao;
    ASSERT_TRUE(designer.AbrirTabela(dir.File("designer.ov1")));
    ASSERT_TRUE(importacao.AbrirTabela(dir.File("import.ov1")));
    auto linhasDesigner = Linhas(designer);
    const auto linhasImportacao = Linhas(importacao);
    // The designer keeps the next number open as a placeholder.
    linhasDesigner.erase({false, 1, 3});
    ASSERT_EQ(linhasDesigner.size(), linhasImportacao.size());
    const auto& campos = designer.Cds_DestinosExtras().Fields();
    for (const auto& [chave, linha] : linhasImportacao) {
        ASSERT_TRUE(linhasDesigner.count(chave));
        // Compared field by field, so a failure names the field, the panel and the number.
        for (std::size_t i = 0; i < campos.size(); ++i) {
            EXPECT_EQ(linhasDesigner.at(chave)[i], linha[i])
                << campos[i].name << " of panel " << std::get<1>(chave) << " number "
                << std::get<2>(chave);
        }
    }
}

// "Back to the selection" closes the project before the wizard runs. What happens next depends on
// the answer to the question and on the wizard's answer.
TEST(Projeto, BackToTheSelectionClosesTheFileBeforeTheWizardAnswers)
{
    struct Caso {
        const char* nome;
        int resposta;   // to "BACK_SELECION"
        int assistente; // the wizard's answer, when it is shown
        bool mostraAssistente;
        bool encerra;
        bool comProjeto;
    };
    const Caso casos[] = {
        {"no, then the wizard is closed", TMensagem::kResultadoNao, kResultadoFechado, true, true,
         false},
        {"no, then the wizard goes back", TMensagem::kResultadoNao, kResultadoRetornar, true, false,
         false},
        {"no, then a new project", TMensagem::kResultadoNao, kResultadoAceito, true, false, true},
        {"cancel", TMensagem::kResultadoCancelar, kResultadoFechado, false, false, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Designer d({{PanelPosition::F, 8, 80}});
        d.Digitar(1, QStringLiteral("A"));
        d.SalvarDestino();
        TProjeto* antes = d.janela.ProjetoAtual();
        d.respostas.textos.clear();
        d.respostas.fila = {caso.resposta};
        int escolhas = 0;
        // The stub counts how often the choice is offered and always picks 1.
        d.janela.ExecutarAdicionarPainel = [&](QWidget*) {
            ++escolhas;
            return 1; // "Fechar Arquivo"
        };
        int vistas = 0;
        bool fechadoAntes = false;
        // The stub checks, at the moment the wizard is shown, that the project is gone, the table
        // holds no data and the back button is hidden.
        d.janela.ExecutarTipoOnibus = [&](WizardContext&, QWidget*) {
            ++vistas;
            fechadoAntes = d.janela.ProjetoAtual() == nullptr && !d.Dados().TemDados()
                           && !d.janela.btn_VolaraSelecao()->isVisible();
            return caso.assistente;
        };
        d.janela.Act_VoltarASelecaoExecute();

        // Exactly one message, the question itself, so no save dialog or other notice was shown on
        // the way.
        ASSERT_EQ(d.respostas.textos.size(), 1u) << "one question and no save dialog";
        EXPECT_TRUE(d.respostas.Mostrou("BACK_SELECION"));
        EXPECT_EQ(escolhas, caso.mostraAssistente ? 1 : 0);
        EXPECT_EQ(vistas, caso.mostraAssistente ? 1 : 0);
        if (caso.mostraAssistente) {
            EXPECT_TRUE(fechadoAntes) << "the project and its table are gone before the wizard";
        }
        EXPECT_EQ(d.encerrado, caso.encerra);
        EXPECT_EQ(d.janela.ProjetoAtual() != nullptr, caso.comProjeto);
        // When the wizard never runs, the same project object stays and its table keeps its data.
        if (!caso.mostraAssistente) {
            EXPECT_EQ(d.janela.ProjetoAtual(), antes) << "cancel keeps the project as it was";
            EXPECT_TRUE(d.Dados().TemDados());
        }
        EXPECT_FALSE(d.janela.Lbl_Salvando()->isVisible());
    }
}

// The font each panel gets on opening depends on the vehicle model and the position, not on the
// panel's rows. It is checked once after opening and again after every panel has been clicked.
TEST(Projeto, AnOpenedFileGivesEachPanelTheFontOfItsVehicle)
{
    struct Painel {
        const char* codigo;
        int linhas;
        int colunas;
        TTipoFonte fonte;
    };
    struct Caso {
        ModeloOnibus modelo;
        std::vector<Painel> paineis;
    };
    // The fonts follow the vehicle and the position, not the panel's rows.
    const Caso casos[] = {
        {ModeloOnibus::moQuentaUrbano,
         {{"F", 8, 80, tfLumivaria13x7},
          {"L", 13, 96, tfLumivaria8x7},
          {"T", 8, 40, tfLumivaria13x7},
          {"LA2", 11, 60, tfLumivaria8x7},
          {"I3", 16, 96, tfLumivaria8x7}}},
        {ModeloOnibus::moZenoFastaUrbano,
         {{"F", 11, 96, tfLumivaria13x7}, {"A", 13, 80, tfLumivaria8x7}}},
        {ModeloOnibus::moR9Rodoviario,
         {{"F", 13, 128, tfLumivaria8x7},
          {"T", 16, 96, tfLumivaria13x7},
          {"I1", 5, 40, tfLumivaria8x7}}},
        {ModeloOnibus::moTXM6Rodoviario,
         {{"F", 13, 128, tfLumivaria8x7}, {"LA4", 6, 40, tfLumivaria8x7}}},
        {ModeloOnibus::moVentorMini,
         {{"F", 8, 96, tfLumivaria13x7}, {"LA1", 13, 80, tfLumivaria8x7}}},
        {ModeloOnibus::moBrisca, {{"F", 16, 128, tfLumivaria8x7}, {"I2", 11, 80, tfLumivaria8x7}}},
        {ModeloOnibus::moPainelUnitario, {{"F", 8, 128, tfLumivaria13x7}}},
    };
    for (const Caso& caso : casos) {
        const int codigo = static_cast<int>(caso.modelo);
        SCOPED_TRACE("vehicle " + std::to_string(codigo));
        TempDir dir;
        // Typed in 5x5, which every panel here can show whole.
        std::string rotas = "kind,number,position,rows,cols,font,text\n";
        for (const Painel& p : caso.paineis) {
            rotas += std::string("D,1,") + p.codigo + "," + std::to_string(p.linhas) + ","
                     + std::to_string(p.colunas) + ",1,A\n";
        }
        WriteFile(dir.File("rotas.csv"), rotas);
        // The vehicle is passed as the model's integer code, and the opened project must report
        // the same model.
        const auto importado =
            testsupport::RunCli({"import", dir.File("rotas.csv"), "-o", dir.File("v.ov1"),
                                 "--vehicle", std::to_string(codigo)});
        ASSERT_EQ(importado.status, 0) << importado.err;

        Designer d({{PanelPosition::F, 8, 80}});
        d.respostas.fila = {TMensagem::kResultadoNao};
        d.janela.ArquivoParaAbrir = dir.File("v.ov1");
        d.janela.Act_AbrirProjetoExecute();
        ASSERT_NE(d.janela.Editor(), nullptr);
        EXPECT_EQ(d.janela.ModeloOnibusAtual, caso.modelo);
        // Each position code is turned into its panel number, and every panel is checked for both
        // its rows and its font.
        auto conferir = [&](const char* momento) {
            for (const Painel& p : caso.paineis) {
                const int numero = store::PanelNumber(*store::PanelPositionFromCode(p.codigo));
                ASSERT_NE(d.Editor().Matriz(numero), nullptr) << p.codigo;
                EXPECT_EQ(d.Matriz(numero).NroLinhas(), p.linhas) << p.codigo;
                EXPECT_EQ(d.Matriz(numero).FonteUtilizada(), p.fonte) << p.codigo << momento;
            }
        };
        conferir(" after the opening");
        for (const Painel& p : caso.paineis) {
            // An empty text only clicks each panel; the second check then shows that clicking does
            // not reset any font.
            d.Digitar(store::PanelNumber(*store::PanelPositionFromCode(p.codigo)), QString());
        }
        conferir(" after clicking every panel");
    }
}

// Starting the simulator shows its notice. Stopping it, saving and printing must each stop it
// first, uncheck its button and hide the notice; saving and printing then still run.
TEST(Projeto, TheSimulatorShowsItsNoticeAndStopsForSaveAndPrint)
{
    struct Caso {
        const char* nome;
        std::function<void(Designer&)> comando;
        const char* chaveDurante; // the message box that shows the command went on
    };
    TempDir dir;
    const Caso casos[] = {
        {"the stop button", [](Designer& d) { d.Editor().Btn_FinalizaSimuladorClick(); }, nullptr},
        {"Salvar no HD",
         [&](Designer& d) {
             d.caminhos = {dir.File("sim.ov1")};
             d.Clicar(d.janela.Btn_SalvarProjeto());
         },
         "MSG_SLV_ARQUIVO_SUCESSO"},
        {"print", [](Designer& d) { d.janela.Act_ImprimirProjetoExecute(); }, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
        d.Digitar(1, QStringLiteral("CENTRO"));
        int listagens = 0;
        bool simuladorNaListagem = true;
        // The listing stub records how many listings were made and whether the simulator was still
        // on when the last one was built.
        d.janela.ExecutarListagem = [&](const store::MemTable&, const std::array<bool, 11>&) {
            ++listagens;
            simuladorNaListagem = d.Editor().SimuladorLigado();
        };
        bool simuladorNaMensagem = true;
        // Records the simulator's state at each message; the value left is the one from the last
        // message shown.
        d.respostas.observar = [&](const std::string&) {
            simuladorNaMensagem = d.Editor().SimuladorLigado();
        };

        // Clicked with the mouse, so the button's checked state is set the way a user sets it.
        QTest::mouseClick(d.Editor().Btn_IniciaSimulador(), Qt::LeftButton);
        ASSERT_TRUE(d.Editor().SimuladorLigado());
        EXPECT_TRUE(d.janela.Lbl_Salvando()->isVisible()) << "the notice shows while it runs";
        EXPECT_EQ(d.janela.Lbl_Salvando()->text(), ToQString(Texto("MODO_SIMULADOR_LIGADO")));

        caso.comando(d);
        EXPECT_FALSE(d.Editor().SimuladorLigado());
        EXPECT_FALSE(d.Editor().Btn_IniciaSimulador()->isChecked());
        EXPECT_FALSE(d.janela.Lbl_Salvando()->isVisible());
        if (caso.chaveDurante) {
            EXPECT_TRUE(d.respostas.Mostrou(caso.chaveDurante)) << "the command went on";
            EXPECT_FALSE(simuladorNaMensagem) << "stopped before the command ran";
        }
        // Only the print case makes a listing; the others must make none.
        if (std::string(caso.nome) == "print") {
            EXPECT_EQ(listagens, 1) << "the listing is made after the stop";
            EXPECT_FALSE(simuladorNaListagem);
        } else {
            EXPECT_EQ(listagens, 0);
        }
    }
}

// Exporting the animation writes the number shown, slot by slot, including the slot still being
// typed, and leaves the editor as it was.
TEST(Projeto, TheSimulatorWritesTheNumberShownAsAnAnimation)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 16, 64}, {PanelPosition::T, 8, 32}});
    d.Digitar(1, QStringLiteral("CENTRO"));
    // Moves to slot 2, so the GIF must take slot 1 from the editor and slot 2 from the text typed
    // next.
    d.Editor().Fme_Rotativo()->Act_ProximoExecute();
    d.Digitar(1, QStringLiteral("BAIRRO"));
    ASSERT_EQ(d.Editor().Fme_Rotativo()->SlotAtual(), 2);
    const std::string shown = d.Matriz(1).GerarConteudo(16, 64);

    FileDialogRequest pedido;
    // The stub keeps the request for the checks below and answers a path without an extension; the
    // file is written as animacao.gif.
    d.janela.ExecutarDialogo = [&](const FileDialogRequest& r) {
        pedido = r;
        return ToQString(dir.File("animacao"));
    };
    QTest::mouseClick(d.Editor().Btn_GravarAnimacao(), Qt::LeftButton);
    EXPECT_TRUE(pedido.save);
    EXPECT_EQ(QFileInfo(pedido.proposed).fileName(), QStringLiteral("Destino 1.gif"));
    EXPECT_EQ(pedido.title, ToQString(Texto("GRAVARANIMACAO_PRINCIPAL")));

    // Slot 1 then the slot being typed, 2 s each, looping; the front's LEDs
    // of the typed slot are in it although it was never stored.
    const auto gif = testsupport::DecodeGif(dir.File("animacao.gif"));
    ASSERT_TRUE(gif.ok) << gif.error;
    EXPECT_TRUE(gif.loopsForever);
    // GIF delays are in hundredths of a second, so 200 is 2 s per slot, with one frame per slot.
    EXPECT_EQ(gif.delaysCs, (std::vector<int>{200, 200}));
    EXPECT_NE(gif.canvases[0], gif.canvases[1]);
    // The editor is left as it was.
    EXPECT_EQ(d.Editor().Fme_Rotativo()->SlotAtual(), 2);
    EXPECT_EQ(d.Matriz(1).GerarConteudo(16, 64), shown);

    // A cancelled dialog writes nothing.
    d.janela.ExecutarDialogo = [&](const FileDialogRequest&) { return QString(); };
    QTest::mouseClick(d.Editor().Btn_GravarAnimacao(), Qt::LeftButton);
}

// The scrolling front sets the GIF's length at one frame per column. The total time is the column
// count times the step, 5 ms or 40 ms.
TEST(Projeto, TheAnimationScrollsAtTheSpeedChosenOnItsButton)
{
    // A front that scrolls beside a still rear: the GIF lasts one pass of
    // the text, a column every 5 ms at the simulator's speed and every 40 ms
    // at the street's 25 columns a second.
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 64}, {PanelPosition::T, 8, 32}});
    d.Digitar(1, QString());
    d.Editor().Fme_Rolagem()->Btn_Rolar()->click();
    d.Digitar(1, QStringLiteral("PRACA DA SE VIA AV PAULISTA"));
    // One step for each column up to the last lit one, so the last lit column plus 1 steps in all.
    const int steps = d.Matriz(1).UltimaColunaAcesa() + 1;
    // The path already ends in ".gif", so both passes write the same file and each check reads the
    // newest GIF.
    d.janela.ExecutarDialogo = [&](const FileDialogRequest&) {
        return ToQString(dir.File("animacao.gif"));
    };
    EXPECT_TRUE(d.Editor().Act_VelocidadeSimulador()->isChecked());
    EXPECT_TRUE(d.Editor().Act_VelocidadeRua()->text().contains(QStringLiteral("25")));
    for (const auto& [acao, stepMs] : {std::pair{d.Editor().Act_VelocidadeSimulador(), 5},
                                       std::pair{d.Editor().Act_VelocidadeRua(), 40}}) {
        acao->trigger();
        QTest::mouseClick(d.Editor().Btn_GravarAnimacao(), Qt::LeftButton);
        const auto gif = testsupport::DecodeGif(dir.File("animacao.gif"));
        ASSERT_TRUE(gif.ok) << gif.error;
        // Total milliseconds rounded to hundredths, half up: 201 steps at 5 ms is 1005 ms, and
        // (1005 + 5) / 10 = 101 cs.
        EXPECT_EQ(std::accumulate(gif.delaysCs.begin(), gif.delaysCs.end(), 0),
                  (steps * stepMs + 5) / 10);
    }
}

} // namespace

// Between the editor and the destination table: what the user sees in the
// editors is what gets stored, into the number and the slot shown, and work
// not yet stored is never dropped unasked.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "designerfixture.h"
#include "errorreport.h"
#include "fecharrelatorio.h"
#include "tcfgrotativo.h"
#include "tfme_coresled.h"
#include "tfme_rolagem.h"
#include "tfme_rotativo.h"
#include "tprojeto.h"

namespace {

using store::MemTable;
using testsupport::TempDir;

// These are answers queued in d.respostas.fila for the questions the designer asks. Each is taken
// in turn as a question box would open.
constexpr int kSim = TMensagem::kResultadoSim;
constexpr int kNao = TMensagem::kResultadoNao;
constexpr int kCancelar = TMensagem::kResultadoCancelar;

// The stored label of one slot of a row, "-" when the row is missing.
std::string RotuloGravado(Designer& d, bool extra, int painel, int numero, int slot = 1)
{
    // Rows are keyed by extra, panel and number. A slot whose value is not a string reads as "",
    // so "" (empty slot) and "-" (missing row) stay apart.
    const auto linhas = Linhas(d.Dados());
    const auto linha = linhas.find({extra, painel, numero});
    if (linha == linhas.end()) {
        return "-";
    }
    const store::Value valor =
        Campo(d.Dados(), linha->second, ("ROTULO" + std::to_string(slot)).c_str());
    const auto* texto = std::get_if<std::string>(&valor);
    return texto ? *texto : "";
}

bool RolagemGravada(Designer& d, int painel, int numero)
{
    // at() makes a missing row throw instead of reading as not scrolling. A null ROLAGEM reads as
    // false.
    const store::Value valor =
        Campo(d.Dados(), Linhas(d.Dados()).at({false, painel, numero}), "ROLAGEM");
    const auto* rola = std::get_if<bool>(&valor);
    return rola && *rola;
}

void MarcarSlot(Designer& d, int slot)
{
    // Clicks the slot's radio button as a user would, so the editor's slot-change handling runs
    // rather than only the checked state.
    QTest::mouseClick(d.Editor().Fme_Rotativo()->Rbt_Rotativo(slot), Qt::LeftButton);
}

QString StatusNumero(Designer& d)
{
    // Pane 1 of the status bar names the kind and number the editor stores into. Numero builds the
    // same text for comparison, e.g. the DESTINO_PRINCIPAL text followed by " 3".
    return d.janela.PainelStatus(1)->text();
}

QString Numero(const char* chave, int numero)
{
    return ToQString(Texto(chave)) + QStringLiteral(" %1").arg(numero);
}

TEST(Vinculo, EachRowsSettingsGoToItsOwnPanelWhicheverPanelIsActive)
{
    // Runs once with the side (2) active and once with the front (1) active when number 1 is
    // loaded. Each panel's settings must reach its own matrix whichever panel is active.
    for (int ativo : {2, 1}) {
        SCOPED_TRACE("active panel " + std::to_string(ativo));
        Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}});
        // Destination 1: the front scrolls a text wider than its panel; the
        // side has a division, red LEDs and a 5-second slot.
        d.Digitar(1, QString());
        d.Editor().Fme_Rolagem()->Btn_Rolar()->click();
        d.Digitar(1, QStringLiteral("PRACA DA SE VIA AV PAULISTA"));
        // The text must overrun the 128 columns, so that a value cut to the panel width would show
        // up in the checks after reloading.
        ASSERT_GT(d.Matriz(1).UltimaColunaAcesa(), 128);
        d.Digitar(2, QStringLiteral("LADO"));
        d.Editor().Fme_CoresLED()->btnHabilitarDivColuna()->click();
        d.Editor().Fme_CoresLED()->Cbo_CorLED1()->setCurrentIndex(3);
        // The slot time starts at 2, as TheTimeShownIsTheActivePanels shows, and each click adds
        // one, so three clicks give the 5 checked below.
        for (int i = 0; i < 3; ++i) {
            d.Editor().Fme_Rotativo()->Sbt_TEMPOEXPTopClick();
        }
        d.SalvarDestino();
        // Copies of both rows as first stored. The loop after the second save compares them field
        // by field.
        const MemTable::Values frente = Linhas(d.Dados()).at({false, 1, 1});
        const MemTable::Values lado = Linhas(d.Dados()).at({false, 2, 1});
        ASSERT_TRUE(RolagemGravada(d, 1, 1));
        ASSERT_FALSE(RolagemGravada(d, 2, 1));
        ASSERT_EQ(Inteiro(d.Dados(), lado, "TPO_ROTATIVO1"), 5);

        // Making panel `ativo` active before loading checks that the load does not send every
        // row's settings into the active panel.
        d.Digitar(ativo, QString());
        d.CarregarNumero(0);
        EXPECT_EQ(d.Matriz(1).Rolagem(), tsEsquerda);
        EXPECT_EQ(d.Matriz(2).Rolagem(), tsNenhum);
        EXPECT_GT(d.Matriz(1).UltimaColunaAcesa(), 128);
        EXPECT_EQ(d.Matriz(2).DivisaoNaColuna(), 28);
        EXPECT_EQ(d.Matriz(1).DivisaoNaColuna(), 0);
        EXPECT_EQ(d.Matriz(2).CorLed(), kCorVermelha);
        EXPECT_EQ(d.Editor().Fme_Rotativo()->Registro(2, 1, false)->Tempo, 5);
        EXPECT_EQ(d.Editor().Fme_Rolagem()->Rolando(), ativo == 1)
            << "the scrolling frame shows the active panel";

        // Stored again unchanged, both rows keep what they held: the front
        // its scrolling and its whole text, the side its own settings.
        d.SalvarDestino();
        const auto linhas = Linhas(d.Dados());
        // Pairs each panel number with its row as stored before the reload.
        for (const auto& [painel, antes] : {std::pair{1, frente}, std::pair{2, lado}}) {
            const MemTable::Values& depois = linhas.at({false, painel, 1});
            for (const char* campo :
                 {"ROLAGEM", "ROTULO1", "TPO_ROTATIVO1", "SENTIDO_ROTATIVO1", "DIV_COLUNA",
                  "COR_PADRAO", "COR_DIVISAO", "TAMANHO_MENSAGEM", "POSXINICIAL"}) {
                EXPECT_EQ(Campo(d.Dados(), depois, campo), Campo(d.Dados(), antes, campo))
                    << campo << " of panel " << painel;
            }
        }
    }
}

TEST(Vinculo, ASlotChangeShowsThatSlotOnEveryPanelAlsoAScrollingOne)
{
    Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}});
    d.Digitar(1, QString());
    d.Editor().Fme_Rolagem()->Btn_Rolar()->click();
    d.Digitar(1, QStringLiteral("ROLA"));
    d.Digitar(2, QStringLiteral("LAT1"));
    // Slot 2 holds nothing yet. Moving there must blank every panel, including the scrolling
    // front, rather than keep showing slot 1.
    MarcarSlot(d, 2);
    EXPECT_EQ(d.Matriz(1).Rotulo(), "") << "slot 2 of the front holds nothing";
    EXPECT_EQ(d.Matriz(2).Rotulo(), "");
    // Typed into slot 2 of the side only. Going back to slot 1 must bring back slot 1 on both
    // panels, and both slots must be stored.
    d.Digitar(2, QStringLiteral("LAT2"));
    MarcarSlot(d, 1);
    EXPECT_EQ(d.Matriz(1).Rotulo(), "ROLA");
    EXPECT_EQ(d.Matriz(2).Rotulo(), "LAT1");
    d.SalvarDestino();
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 1), "ROLA");
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 2), "");
    EXPECT_EQ(RotuloGravado(d, false, 2, 1, 1), "LAT1");
    EXPECT_EQ(RotuloGravado(d, false, 2, 1, 2), "LAT2");
}

TEST(Vinculo, TextTypedWhileASlotIsShownIsStoredInThatSlot)
{
    Designer d({{PanelPosition::F, 16, 128}, {PanelPosition::L, 8, 80}});
    TFme_Rotativo& rotativo = *d.Editor().Fme_Rotativo();
    d.Digitar(1, QStringLiteral("LINHA 1"));
    d.Digitar(2, QStringLiteral("LAT1"));
    // Clicking another panel keeps the slot and what every panel shows.
    d.Digitar(1, QString());
    EXPECT_EQ(rotativo.SlotAtual(), 1);
    EXPECT_EQ(d.Matriz(2).Rotulo(), "LAT1");
    EXPECT_EQ(d.Matriz(1).Rotulo(), "LINHA 1");
    // Each pass moves to a new slot, fills the side, then activates the front, which must keep the
    // slot and the side's text. The front gets text only in slot 2, so its slot 3 must store "".
    for (int slot = 2; slot <= 8; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        MarcarSlot(d, slot);
        if (slot == 2) {
            d.Digitar(1, QStringLiteral("LINHA 2"));
        }
        d.Digitar(2, QStringLiteral("LAT%1").arg(slot));
        EXPECT_EQ(rotativo.SlotAtual(), slot);
        EXPECT_TRUE(rotativo.Rbt_Rotativo(slot)->isChecked());
        d.Digitar(1, QString());
        EXPECT_EQ(rotativo.SlotAtual(), slot);
        EXPECT_EQ(d.Matriz(2).Rotulo(), "LAT" + std::to_string(slot));
    }
    d.SalvarDestino();
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(RotuloGravado(d, false, 2, 1, slot), "LAT" + std::to_string(slot)) << slot;
    }
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 1), "LINHA 1");
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 2), "LINHA 2");
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 3), "");
}

TEST(Vinculo, TheEditorShowsTheNumberItStoresInto)
{
    // Each case moves the editor in a different way. The status bar must then name the number that
    // a typed "X" is stored into, and every other number must keep its text.
    struct Caso {
        const char* nome;
        std::function<void(Designer&, TempDir&)> antes;
        const char* chave; // the kind the status bar names
        int numero;        // the number it names, and where the typing goes
        bool extra;
    };
    const Caso casos[] = {
        {"after Salvar no HD",
         [](Designer& d, TempDir& dir) {
             d.caminhos = {dir.File("a.ov1")};
             d.Clicar(d.janela.Btn_SalvarProjeto());
         },
         "DESTINO_PRINCIPAL", 3, false},
        {"after opening the file",
         [](Designer& d, TempDir& dir) {
             d.caminhos = {dir.File("a.ov1")};
             d.Clicar(d.janela.Btn_SalvarProjeto());
             d.janela.ArquivoParaAbrir = dir.File("a.ov1");
             // One No is queued for the question that opening the file may ask.
             d.respostas.fila = {kNao};
             d.janela.Act_AbrirProjetoExecute();
         },
         "DESTINO_PRINCIPAL", 3, false},
        {"after switching to extras",
         [](Designer& d, TempDir&) { d.Clicar(d.Lista().Btn_TextoExtra()); }, "EXTRA_PRINCIPAL", 1,
         true},
        {"after switching to extras and back",
         [](Designer& d, TempDir&) {
             d.Clicar(d.Lista().Btn_TextoExtra());
             d.Clicar(d.Lista().Btn_TextoDestino());
         },
         "DESTINO_PRINCIPAL", 3, false},
        {"after loading number 1 and a single click on number 2",
         [](Designer& d, TempDir&) {
             // Row 0 is number 1. A single click on row 1 must only select it: the editor stays on
             // number 1, as the case expects.
             d.CarregarNumero(0);
             QTableView& grade = *d.Lista().Dbg_DestinosExtras();
             QTest::mouseClick(grade.viewport(), Qt::LeftButton, {},
                               grade.visualRect(grade.model()->index(1, 0)).center());
         },
         "DESTINO_PRINCIPAL", 1, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TempDir dir;
        Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
        // UM is stored as number 1 and DOIS as number 2. After each store the editor moves on, so
        // it ends on number 3, still empty.
        d.Digitar(1, QStringLiteral("UM"));
        d.Digitar(2, QStringLiteral("LADO"));
        d.SalvarDestino();
        d.Digitar(1, QStringLiteral("DOIS"));
        d.SalvarDestino();
        EXPECT_EQ(StatusNumero(d), Numero("DESTINO_PRINCIPAL", 3));

        caso.antes(d, dir);
        EXPECT_EQ(StatusNumero(d), Numero(caso.chave, caso.numero));
        // The expected stored text is what the panel showed plus the typed "X": "UMX" for number
        // 1, or "X" on the empty number 3.
        const std::string antes = d.Matriz(1).Rotulo();
        d.Digitar(1, QStringLiteral("X"));
        d.SalvarDestino();
        EXPECT_EQ(RotuloGravado(d, caso.extra, 1, caso.numero), antes + "X");
        const std::map<int, std::string> guardados = {{1, "UM"}, {2, "DOIS"}, {3, ""}};
        for (const auto& [outro, texto] : guardados) {
            // The number typed into is skipped because it now ends in X. In the extras case, every
            // main number must keep its text.
            if (caso.extra || outro != caso.numero) {
                EXPECT_EQ(RotuloGravado(d, false, 1, outro), texto) << outro;
            }
        }
        EXPECT_EQ(RotuloGravado(d, false, 2, 1), "LADO") << "the side panel keeps its text";
    }
}

void SelecionarLinha(Designer& d, int linha)
{
    QTableView& grade = *d.Lista().Dbg_DestinosExtras();
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {},
                      grade.visualRect(grade.model()->index(linha, 0)).center());
}

TEST(Vinculo, TheEditorsNumberFollowsInsertionsAndRemovals)
{
    Designer d({{PanelPosition::F, 8, 80}});
    d.Digitar(1, QStringLiteral("UM"));
    d.SalvarDestino();
    d.Digitar(1, QStringLiteral("DOIS"));
    d.SalvarDestino();
    // CarregarNumero takes a row index, so 1 loads number 2, DOIS. Typing then appends, leaving
    // "DOISX" unstored.
    d.CarregarNumero(1);
    d.Digitar(1, QStringLiteral("X"));

    // Inserting before number 1 asks about the unstored "X" (stored: Yes),
    // and the editors then show the new, empty number 1.
    SelecionarLinha(d, 0);
    d.Lista().InserirNovoDestinoAqui1Click();
    EXPECT_TRUE(d.respostas.Mostrou("DESTINO_NAO_SALVO_PRINCIPAL"));
    EXPECT_EQ(StatusNumero(d), Numero("DESTINO_PRINCIPAL", 1));
    EXPECT_TRUE(d.Matriz(1).EstaVazio());
    d.Digitar(1, QStringLiteral("NOVO"));
    d.SalvarDestino();
    EXPECT_EQ(RotuloGravado(d, false, 1, 1), "NOVO");
    EXPECT_EQ(RotuloGravado(d, false, 1, 2), "UM");
    EXPECT_EQ(RotuloGravado(d, false, 1, 3), "DOISX");

    // Removing another number moves it down; removing its own number
    // empties the editors on a new number at the end.
    d.CarregarNumero(2);
    ASSERT_EQ(d.Matriz(1).Rotulo(), "DOISX");
    SelecionarLinha(d, 1);
    d.Lista().ExcluiresteDestino1Click();
    EXPECT_EQ(StatusNumero(d), Numero("DESTINO_PRINCIPAL", 2));
    d.Digitar(1, QStringLiteral("Y"));
    d.SalvarDestino();
    EXPECT_EQ(RotuloGravado(d, false, 1, 2), "DOISXY");
    EXPECT_EQ(RotuloGravado(d, false, 1, 3), "") << "the next number's placeholder";

    // Index 1 is now the editor's own number. Removing it leaves only number 1, so the editors go
    // empty on a new number 2 at the end.
    d.CarregarNumero(1);
    d.Lista().ExcluiresteDestino1Click();
    EXPECT_TRUE(d.Matriz(1).EstaVazio());
    EXPECT_EQ(StatusNumero(d), Numero("DESTINO_PRINCIPAL", 2));
    EXPECT_EQ(RotuloGravado(d, false, 1, 2), "");
}

TEST(Vinculo, UnstoredWorkIsStoredDroppedOrKeptAsTheUserAnswers)
{
    // Each operation meets "NOVO" typed but not stored on number 2. Yes stores it, No drops it,
    // and Cancel must stop the operation with nothing stored and no further question.
    struct Operacao {
        const char* nome;
        std::function<void(Designer&, TempDir&)> fazer;
        std::function<bool(Designer&)> feita;
    };
    // feita tells whether the operation went through; Cancel must leave it false.
    const Operacao operacoes[] = {
        {"switching to extras", [](Designer& d, TempDir&) { d.Clicar(d.Lista().Btn_TextoExtra()); },
         [](Designer& d) { return d.Lista().Extra(); }},
        {"opening another number", [](Designer& d, TempDir&) { d.CarregarNumero(0); },
         [](Designer& d) { return d.Matriz(1).Rotulo() == "UM"; }},
        {"opening another file",
         [](Designer& d, TempDir& dir) {
             d.caminhos = {dir.File("salvo.ov1")};
             d.janela.ArquivoParaAbrir = dir.File("outro.ov1");
             d.janela.Act_AbrirProjetoExecute();
         },
         [](Designer& d) {
             return d.janela.ProjetoAtual()->NomeArquivo().find("outro") != std::string::npos;
         }},
        {"closing the project",
         [](Designer& d, TempDir& dir) {
             d.caminhos = {dir.File("fechado.ov1")};
             d.janela.Act_FecharProjetoExecute();
         },
         [](Designer& d) { return d.janela.ProjetoAtual() == nullptr; }},
    };
    for (const Operacao& operacao : operacoes) {
        for (int resposta : {kSim, kNao, kCancelar}) {
            SCOPED_TRACE(std::string(operacao.nome) + ", answer " + std::to_string(resposta));
            TempDir dir;
            {
                Designer outro({{PanelPosition::F, 8, 80}});
                outro.caminhos = {dir.File("outro.ov1")};
                outro.janela.Act_SalvarProjetoExecute();
            }
            Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
            d.Digitar(1, QStringLiteral("UM"));
            d.SalvarDestino();
            d.Digitar(1, QStringLiteral("NOVO"));
            // Clears the texts recorded while setting up, so front() is the first question the
            // operation asks.
            d.respostas.textos.clear();
            // The editor's question, then the project's (saved when asked).
            d.respostas.fila = {resposta, kSim};
            operacao.fazer(d, dir);

            ASSERT_FALSE(d.respostas.textos.empty());
            EXPECT_EQ(d.respostas.textos.front(), Texto("DESTINO_NAO_SALVO_PRINCIPAL"));
            if (resposta == kCancelar) {
                EXPECT_FALSE(operacao.feita(d)) << "Cancelar stays";
                EXPECT_EQ(d.respostas.textos.size(), 1u);
                EXPECT_EQ(d.Matriz(1).Rotulo(), "NOVO");
                EXPECT_EQ(RotuloGravado(d, false, 1, 2), "");
                continue;
            }
            EXPECT_TRUE(operacao.feita(d));
            // Closing leaves no project, so the label is read from the file the project's Yes
            // saved. It holds NOVO on number 2 only when the editor's answer was Yes.
            if (d.janela.ProjetoAtual() == nullptr) {
                // Closed: the project's own question saved the file.
                TDtm_Destino arquivo;
                ASSERT_TRUE(arquivo.AbrirTabela(dir.File("fechado.ov1")));
                const auto linhas = Linhas(arquivo);
                const auto linha = linhas.find({false, 1, 2});
                const store::Value rotulo = linha == linhas.end()
                                                ? store::Value()
                                                : Campo(arquivo, linha->second, "ROTULO1");
                EXPECT_EQ(rotulo == store::Value(std::string("NOVO")), resposta == kSim);
            } else if (operacao.nome != std::string("opening another file")) {
                EXPECT_EQ(RotuloGravado(d, false, 1, 2), resposta == kSim ? "NOVO" : "");
            }
        }
    }
}

TEST(Vinculo, WithoutAProjectTheNumberCommandsAreOffOrSaySo)
{
    Designer d({{PanelPosition::F, 8, 80}});
    // The No declines saving the project as it closes.
    d.respostas.fila = {kNao};
    ASSERT_TRUE(d.janela.Act_FecharProjetoExecute());
    ASSERT_EQ(d.janela.ProjetoAtual(), nullptr);
    TFme_Destinos& lista = d.Lista();
    EXPECT_FALSE(lista.Btn_SalvarDestino()->isEnabled());
    EXPECT_FALSE(lista.Act_SalvarDestino()->isEnabled());
    EXPECT_FALSE(lista.Btn_RemoveDestino()->isEnabled());
    EXPECT_FALSE(lista.Dbg_DestinosExtras()->isEnabled());
    EXPECT_TRUE(StatusNumero(d).isEmpty());

    // The window must be active for F2 to reach its shortcuts.
    d.janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.janela));
    auto relatorio = std::make_shared<QString>();
    // Polls for modal boxes, closing each and appending its text to relatorio, so a refusal shows
    // up without blocking the test.
    FecharRelatorio(relatorio, 20);
    d.respostas.textos.clear();
    // A refusal would be a modal box opened inside the key's handling (the
    // poller above closes it and keeps its text); anything the key queued
    // runs before the state is read.
    QTest::keyClick(&d.janela, Qt::Key_F2);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(relatorio->isEmpty()) << relatorio->toStdString();
    EXPECT_TRUE(d.respostas.textos.empty());

    // Called directly, the insert-at-end command must refuse with the INSERIRDESTINOFINAL message
    // rather than act on no project.
    try {
        d.janela.NovoDestinoNoFinal(nullptr);
        ADD_FAILURE() << "no message";
    } catch (const ErrorReport& erro) {
        EXPECT_EQ(std::string(erro.what()), Texto("INSERIRDESTINOFINAL"));
    }
}

TEST(Vinculo, ACancelledSaveDialogChangesNothing)
{
    TempDir dir;
    Designer d({{PanelPosition::F, 8, 80}});
    d.Digitar(1, QStringLiteral("A"));
    d.SalvarDestino();
    d.caminhos = {dir.File("a.ov1")};
    d.Clicar(d.janela.Btn_SalvarProjeto());
    const QString titulo = d.janela.windowTitle();
    ASSERT_TRUE(titulo.contains(ToQString(dir.File("a.ov1"))));
    d.Digitar(1, QStringLiteral("B"));
    d.SalvarDestino();
    ASSERT_TRUE(d.janela.Documento().Changed());

    // An empty path from the save dialog is a cancel. The file name, the changed flag, the enabled
    // buttons and the title's unsaved mark must all stay as they were.
    d.caminhos = {""};
    d.Clicar(d.janela.Btn_SalvarProjeto());
    EXPECT_EQ(d.janela.ProjetoAtual()->NomeArquivo(), dir.File("a.ov1"));
    EXPECT_TRUE(d.janela.Documento().Changed());
    EXPECT_TRUE(d.janela.Btn_ImprimirProjeto()->isEnabled());
    EXPECT_TRUE(d.janela.Btn_TransferirProjeto()->isEnabled());
    EXPECT_EQ(d.janela.windowTitle(), titulo + QStringLiteral(" *")) << "the file, still unsaved";
    EXPECT_FALSE(d.janela.Lbl_Salvando()->isVisible());
    EXPECT_FALSE(d.janela.Act_SalvarProjetoExecute()) << "still answers that nothing was saved";
}

TEST(Vinculo, AFailedOpenFromTheWizardGoesBackToTheWizard)
{
    TempDir dir;
    // This text is no SQLite database, so opening it fails with a message naming the file.
    testsupport::WriteFile(dir.File("ruim.ov1"), "not a project");
    for (bool naPartida : {true, false}) {
        SCOPED_TRACE(naPartida ? "at start-up" : "back to the selection");
        Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
        int vezes = 0;
        bool limpoNaVolta = false;
        // The wizard's first run asks to open the bad file. Its second run records whether the
        // failed open left no project and only one grid column, then switches the front on with
        // the moAvulso default and accepts.
        d.janela.ExecutarTipoOnibus = [&](WizardContext& contexto, QWidget*) {
            ++vezes;
            if (vezes == 1) {
                contexto.arquivoParaAbrir = dir.File("ruim.ov1");
                return kResultadoAbrirArquivo;
            }
            limpoNaVolta = d.janela.ProjetoAtual() == nullptr && d.Lista().ContarColunas() == 1;
            store::Registro(contexto.paineis, PanelPosition::F)
                .DefinirAtivo(true, ModeloOnibus::moAvulso);
            return kResultadoAceito;
        };
        d.respostas.textos.clear();
        // At start-up there is no project and the timer brings up the wizard. Otherwise the user
        // goes back to the selection, answering No to saving and 1 to the add-panel dialog.
        if (naPartida) {
            d.janela.DestruirProjeto();
            d.janela.Timer1Timer();
        } else {
            d.respostas.fila = {kNao};
            d.janela.ExecutarAdicionarPainel = [](QWidget*) { return 1; };
            d.janela.Act_VoltarASelecaoExecute();
        }
        EXPECT_EQ(vezes, 2) << "the wizard came back";
        EXPECT_TRUE(limpoNaVolta) << "no project and no old grid columns behind it";
        bool mensagem = false;
        for (const std::string& texto : d.respostas.textos) {
            mensagem = mensagem || texto.find("ruim.ov1") != std::string::npos;
        }
        EXPECT_TRUE(mensagem) << "the error was shown";
        EXPECT_NE(d.janela.ProjetoAtual(), nullptr) << "the second answer made a new project";
        EXPECT_FALSE(d.encerrado);
    }
}

TEST(Vinculo, F8ClearsTheSlotThroughOneAction)
{
    Designer d({{PanelPosition::F, 8, 80}});
    int acoes = 0;
    // Exactly one action may carry F8, since Qt treats a key bound by two actions as ambiguous.
    for (QAction* acao : d.janela.findChildren<QAction*>()) {
        acoes += acao->shortcut() == QKeySequence(Qt::Key_F8) ? 1 : 0;
    }
    EXPECT_EQ(acoes, 1);
    d.Digitar(1, QStringLiteral("A"));
    // Moves to slot 2, so the F8 below clears B there while slot 1 keeps A.
    d.Editor().Fme_Rotativo()->Act_ProximoExecute();
    d.Digitar(1, QStringLiteral("B"));
    Teclar(d, 1, QStringLiteral("{F8}"));
    EXPECT_EQ(d.Matriz(1).Rotulo(), "");
    d.SalvarDestino();
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 1), "A");
    EXPECT_EQ(RotuloGravado(d, false, 1, 1, 2), "");
}

TEST(Vinculo, TheTimeShownIsTheActivePanels)
{
    // With one slot or all eight filled, the time label must follow the active panel, not the last
    // slot edited.
    for (bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "all eight slots filled" : "one slot");
        Designer d({{PanelPosition::F, 8, 80}, {PanelPosition::L, 8, 80}});
        TFme_Rotativo& rotativo = *d.Editor().Fme_Rotativo();
        d.Digitar(1, QStringLiteral("1"));
        rotativo.Sbt_TEMPOEXPTopClick(); // 3 s on the front
        for (int slot = 2; cheio && slot <= 8; ++slot) {
            // Each new slot is filled before the next so Act_ProximoExecute can move on; the
            // front's slot 1 keeps the 3.
            rotativo.Act_ProximoExecute();
            d.Digitar(1, QString::number(slot));
        }
        MarcarSlot(d, 1);
        d.Digitar(2, QString());
        // The side was never changed, so it shows the starting time 2.
        EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("2"));
        d.Digitar(1, QString());
        EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("3"));
        // Raises only the active front to 4; the side's record stays at 2.
        rotativo.Sbt_TEMPOEXPTopClick();
        EXPECT_EQ(rotativo.Lbl_TEMPOEXP()->text(), QStringLiteral("4"));
        EXPECT_EQ(rotativo.Registro(1, 1, false)->Tempo, 4);
        EXPECT_EQ(rotativo.Registro(2, 1, false)->Tempo, 2);
    }
}

} // namespace

// A project holds the numbers 1 to 9999: a number past it is never stored,
// nor made by an insertion, and the typed text stays on the panel.
TEST(Vinculo, NoNumberPastWhatAProjectHoldsIsStoredOrMade)
{
    Designer d({{PanelPosition::F, 16, 128}});
    TDtm_Destino& dados = d.Dados();
    // Stores a row at 9999 directly in the table, so the next new number at the end would be
    // 10000.
    dados.NovaLinha(1);
    dados.Campo("NRO_DESTINO").SetInteger(9999);
    dados.Campo("PAINEL").SetInteger(1);
    dados.Campo("EXTRA").SetBoolean(false);
    dados.Campo("NOVO").SetBoolean(false);
    dados.Gravar();
    d.respostas.fila = {kNao};
    // The No is for the question NovoDestinoNoFinal may ask. The editor is then on the number past
    // 9999.
    d.janela.NovoDestinoNoFinal(nullptr);
    d.Digitar(1, QStringLiteral("ALEM"));

    const auto antes = Linhas(dados);
    for (const auto& [nome, acao] :
         std::initializer_list<std::pair<const char*, void (*)(Designer&)>>{
             {"store", [](Designer& x) { x.janela.SalvarDestino(nullptr); }},
             {"insert here", [](Designer& x) { x.janela.InserirDestinoAqui(nullptr); }}}) {
        SCOPED_TRACE(nome);
        try {
            acao(d);
            ADD_FAILURE() << "no message";
        } catch (const ErrorReport& erro) {
            EXPECT_EQ(std::string(erro.what()), Texto("NUMERO_ALEM_DO_LIMITE_PRINCIPAL"));
        }
        // A refused command must leave every row as it was and keep the typed text on the panel.
        EXPECT_EQ(Linhas(dados), antes);
        EXPECT_FALSE(d.Matriz(1).TextoDigitado().empty());
    }
}

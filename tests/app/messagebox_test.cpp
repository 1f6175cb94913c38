/*
 * Drives TMensagem dialogs from inside their own modal loop. QuandoAbrir schedules a timer that
 * polls for the active QMessageBox and runs the test's action on it, and that action must end the
 * box so Perguntar or Dialogo can return. A global environment creates one Application for every
 * test. The tests cover focus and result codes per button set, titles, icons and captions per
 * language, plain-text display, Escape and Help behaviour, and errors thrown from event handlers.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "application.h"
#include "cp1252.h"
#include "errorreport.h"
#include "idiomas.h"
#include "mensagem.h"
#include "messageboxwindow.h"
#include "qtext.h"
#include "testsupport.h"

// Readable QString failures.
void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

namespace {

// One application for the whole process, gone before the program's statics.
class ApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        // These are static because QApplication requires argc and argv to stay valid for its whole
        // life.
        static int argc = 1;
        static char nome[] = "app_tests";
        static char* argv[] = {nome, nullptr};
        mApp = std::make_unique<Application>(argc, argv);
    }
    // Destroying the application here, after all tests, keeps it from outliving the program's
    // statics.
    void TearDown() override { mApp.reset(); }

  private:
    std::unique_ptr<Application> mApp;
};

// Registered during static initialization; gtest takes ownership of the environment.
const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

QString Q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

using Acao = std::function<void(QMessageBox&)>;

// Retries every 10 ms. When the count runs out it records a failure, because the blocking dialog
// call would otherwise never be reached by the action.
void Tentar(const Acao& acao, int restantes)
{
    auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caixa && caixa->isVisible()) {
        acao(*caixa);
    } else if (restantes > 0) {
        QTimer::singleShot(10, [acao, restantes] { Tentar(acao, restantes - 1); });
    } else {
        ADD_FAILURE() << "no message box opened";
    }
}

// Runs `acao` on the modal message box as soon as it is on screen.
void QuandoAbrir(const Acao& acao)
{
    // A zero-delay timer runs only once the calling code enters the dialog's own event loop, since
    // the call that opens the box blocks until it closes.
    QTimer::singleShot(0, [acao] { Tentar(acao, 200); });
}

// The captions of the box's buttons from left to right.
QStringList LegendasDaEsquerda(const QMessageBox& caixa)
{
    auto botoes = caixa.buttons();
    // Sorting by on-screen x position gives the visual order, which may differ from the order of
    // buttons().
    std::sort(botoes.begin(), botoes.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    QStringList legendas;
    for (auto* botao : botoes) {
        legendas << botao->text();
    }
    return legendas;
}

// The key goes where the keyboard focus of the box is, as a real key would.
void Tecla(QMessageBox& caixa, Qt::Key tecla)
{
    // Falls back to the box itself when nothing inside it has focus.
    QWidget* alvo = caixa.focusWidget() ? caixa.focusWidget() : &caixa;
    QTest::keyClick(alvo, tecla);
}

enum class Fim { Enter, Escape, Fechar, LetraN, LetraC };

void Terminar(QMessageBox& caixa, Fim fim)
{
    switch (fim) {
    case Fim::Enter:
        Tecla(caixa, Qt::Key_Return);
        break;
    case Fim::Escape:
        Tecla(caixa, Qt::Key_Escape);
        break;
    case Fim::Fechar:
        // close() acts like the title bar's close box, not like a button press.
        caixa.close();
        break;
    case Fim::LetraN:
        Tecla(caixa, Qt::Key_N);
        break;
    case Fim::LetraC:
        Tecla(caixa, Qt::Key_C);
        break;
    }
}

class MessageBox : public ::testing::Test {
  protected:
    testsupport::ScopedProgramDirectory mPasta;
};

TEST_F(MessageBox, QuestionsFocusTheDefaultAndAnswerEnterEscapeAndTheCloseBox)
{
    struct Case {
        unsigned botoes;
        int padrao;
        Fim fim;
        const char* focado;
        int resultado;
    };
    // Traced from the table: with set 11 and default 6, Enter gives 6 while Escape or the close
    // box give 2. With set 3 and default 7, Escape gives 7 but the close box gives 2. N and C act
    // as the mnemonics of &Não and &Cancelar.
    const Case cases[] = {
        {11, 6, Fim::Enter, "&Sim", 6},  {11, 6, Fim::Escape, "&Sim", 2},
        {11, 6, Fim::Fechar, "&Sim", 2}, {11, 7, Fim::Enter, "&Não", 7},
        {3, 7, Fim::Enter, "&Não", 7},   {3, 7, Fim::Escape, "&Não", 7},
        {3, 7, Fim::Fechar, "&Não", 2},  {3, 6, Fim::Escape, "&Sim", 7},
        {3, 0, Fim::Enter, "&Sim", 6},   {11, 2, Fim::Enter, "&Cancelar", 2},
        {11, 6, Fim::LetraN, "&Sim", 7}, {11, 6, Fim::LetraC, "&Sim", 2},
    };
    for (const auto& c : cases) {
        QString focado;
        // This has to be scheduled before Perguntar, which blocks until the action closes the box.
        QuandoAbrir([&](QMessageBox& caixa) {
            // Focus is read before the key is sent, so it records the default button's caption.
            if (auto* botao = qobject_cast<QAbstractButton*>(caixa.focusWidget())) {
                focado = botao->text();
            }
            Terminar(caixa, c.fim);
        });
        const int resultado =
            TMensagem::Perguntar("Salvar?", TMensagem::kConfirmacao, c.botoes, c.padrao);
        EXPECT_EQ(focado, Q(c.focado)) << c.botoes << "/" << c.padrao;
        EXPECT_EQ(resultado, c.resultado) << c.botoes << "/" << c.padrao << " end " << int(c.fim);
    }
}

TEST_F(MessageBox, TitleIconAndCaptionsFollowTheKindInEveryLanguage)
{
    // The expected OK caption comes from a bare QMessageBox, so the test follows the toolkit's own
    // translation.
    const QString okDoToolkit = [] {
        QMessageBox referencia;
        return referencia.addButton(QMessageBox::Ok)->text();
    }();
    struct Case {
        int idioma;
        int tipo;
        unsigned botoes;
        bool localizar;
        const char* titulo;
        QMessageBox::Icon icone;
        QStringList legendas;
    };
    // Per the table: set 4 keeps the toolkit's OK caption even when localized, type 4 drops the
    // title suffix and the icon, and set 240 shows four localized buttons.
    const Case cases[] = {
        {0,
         3,
         4,
         true,
         "Paineis Eletrônicos Orvane ( Confirmação )",
         QMessageBox::Question,
         {okDoToolkit}},
        {2,
         3,
         11,
         true,
         "Paineis Eletrônicos Orvane ( Confirmation )",
         QMessageBox::Question,
         {Q("&Yes"), Q("&No"), Q("&Cancel")}},
        {1,
         3,
         11,
         true,
         "Paineis Eletrônicos Orvane ( Confirmación )",
         QMessageBox::Question,
         {Q("&Sí"), Q("&No"), Q("&Cancelar")}},
        {1,
         0,
         4,
         true,
         "Paineis Eletrônicos Orvane ( Advertencia )",
         QMessageBox::Warning,
         {okDoToolkit}},
        {0,
         1,
         4,
         true,
         "Paineis Eletrônicos Orvane ( Erro )",
         QMessageBox::Critical,
         {okDoToolkit}},
        {0,
         2,
         4,
         true,
         "Paineis Eletrônicos Orvane ( Informação )",
         QMessageBox::Information,
         {okDoToolkit}},
        {0, 4, 4, true, "Paineis Eletrônicos Orvane", QMessageBox::NoIcon, {okDoToolkit}},
        {0,
         3,
         240,
         true,
         "Paineis Eletrônicos Orvane ( Confirmação )",
         QMessageBox::Question,
         {Q("&Abortar"), Q("&Repetir"), Q("&Ignorar"), Q("&Todos")}},
    };
    for (const auto& c : cases) {
        // The language is set before the box opens, and the final unlocalized check runs under the
        // last language set here.
        TIdiomas::DefinirIdioma(c.idioma);
        QuandoAbrir([&](QMessageBox& caixa) {
            EXPECT_EQ(caixa.windowTitle(), Q(c.titulo));
            EXPECT_EQ(caixa.icon(), c.icone) << c.titulo;
            EXPECT_EQ(LegendasDaEsquerda(caixa), c.legendas) << c.titulo;
            caixa.close();
        });
        TMensagem::Dialogo("texto", c.tipo, c.botoes, 0, 0, c.localizar);
    }

    // Without localizing, the buttons keep the toolkit's captions.
    QuandoAbrir([&](QMessageBox& caixa) {
        EXPECT_EQ(caixa.windowTitle(), Q("Paineis Eletrônicos Orvane"));
        EXPECT_FALSE(LegendasDaEsquerda(caixa).contains(Q("&Sim")));
        caixa.close();
    });
    TMensagem::Dialogo("texto", 3, 3, 0, 0, false);
}

TEST_F(MessageBox, ShowsTheTextAsPlainLines)
{
    QuandoAbrir([&](QMessageBox& caixa) {
        // The CR LF became a plain newline, and the tags are shown literally rather than as
        // markup.
        EXPECT_EQ(caixa.text(), Q("ATENÇÃO:\n<b>Gravar</b> o Arquivo?"));
        EXPECT_EQ(caixa.textFormat(), Qt::PlainText);
        Tecla(caixa, Qt::Key_Return);
    });
    // The text is passed as Cp1252 bytes, converted from the UTF-8 literal.
    EXPECT_EQ(TMensagem::Perguntar(platform::Utf8ToCp1252("ATENÇÃO:\r\n<b>Gravar</b> o Arquivo?"),
                                   3, 3, 6),
              TMensagem::kResultadoSim);
}

TEST_F(MessageBox, EscapeDoesNothingWithoutCancelNoOrOkAndHelpClosesNothing)
{
    QuandoAbrir([&](QMessageBox& caixa) {
        // With only Yes and Help, Escape must leave the box open, a click on Help must not close
        // it, and Enter then answers Yes.
        Tecla(caixa, Qt::Key_Escape);
        EXPECT_TRUE(caixa.isVisible()) << "Escape must not press the lone Yes";
        auto* box = dynamic_cast<MessageBoxWindow*>(&caixa);
        ASSERT_NE(box, nullptr);
        box->Botao(10)->click();
        EXPECT_TRUE(caixa.isVisible()) << "Help must not close the box";
        Tecla(caixa, Qt::Key_Return);
    });
    EXPECT_EQ(TMensagem::Dialogo("texto", 3, TMensagem::kSim | TMensagem::kAjuda, 0, 0, true),
              TMensagem::kResultadoSim);

    QuandoAbrir([&](QMessageBox& caixa) {
        // Even after Help has been pressed, the close box still ends the dialog with
        // kResultadoCancelar.
        dynamic_cast<MessageBoxWindow&>(caixa).Botao(10)->click();
        caixa.close();
    });
    EXPECT_EQ(TMensagem::Dialogo("texto", 3, TMensagem::kSim | TMensagem::kAjuda, 0, 0, true),
              TMensagem::kResultadoCancelar)
        << "after Help the close box still closes";
}

TEST_F(MessageBox, AnErrorRaisedByAnEventIsReportedAndTheProgramGoesOn)
{
    struct Case {
        std::function<void()> falha;
        const char* mostrado; // nullptr: nothing is shown
    };
    // Per the cases: CR LF in an ErrorReport becomes a newline, a text without a final period gets
    // one, a std::runtime_error is shown the same way, and a SilentAbort shows nothing.
    const Case cases[] = {
        {[] { throw ErrorReport(platform::Utf8ToCp1252("ATENÇÃO:\r\nGravação realizada.")); },
         "ATENÇÃO:\nGravação realizada."},
        {[] { throw ErrorReport(platform::Utf8ToCp1252("Selecione um itinerário")); },
         "Selecione um itinerário."},
        {[] { throw std::runtime_error("Falha na gravação de /tmp/ação"); },
         "Falha na gravação de /tmp/ação."},
        {[] { throw SilentAbort(); }, nullptr},
    };
    for (const auto& c : cases) {
        QString mostrado;
        QString titulo;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        int botoes = 0;
        bool seguiu = false;
        // The local loop dispatches the timers. exec returns only when the 50 ms timer quits it,
        // after the throwing callback has run.
        QEventLoop laco;
        QTimer::singleShot(0, c.falha);
        if (c.mostrado) {
            QuandoAbrir([&](QMessageBox& caixa) {
                mostrado = caixa.text();
                titulo = caixa.windowTitle();
                icone = caixa.icon();
                botoes = caixa.buttons().size();
                Tecla(caixa, Qt::Key_Return);
            });
        }
        // At 50 ms no modal may remain, which means the report box was answered, and reaching this
        // callback shows that event processing went on after the throw.
        QTimer::singleShot(50, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            seguiu = true;
            laco.quit();
        });
        laco.exec();
        EXPECT_TRUE(seguiu);
        if (c.mostrado) {
            EXPECT_EQ(mostrado, Q(c.mostrado));
            EXPECT_EQ(titulo, Q("Paineis Eletrônicos Orvane"));
            EXPECT_EQ(icone, QMessageBox::Critical);
            EXPECT_EQ(botoes, 1);
        }
    }
}

} // namespace

/*
 * Shared test setup for the wizard windows: a global test environment creates the single
 * QApplication before any test and destroys it after the last one. Tests then drive real windows
 * through three helpers. Clicar and ClicarEm send real mouse clicks, and QuandoAbrir schedules
 * work on a modal dialog that will be opened later by a nested exec().
 */
#include "wizardfixture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "programdir.h"

namespace {

// QApplication keeps references to argc and argv, so both live at namespace scope for the whole
// run.
int gArgc = 1;
char gNome[] = "wizard_tests";
char* gArgv[] = {gNome, nullptr};

// One application for the whole run, gone before the program's statics are:
// Qt must not outlive main.
class QtEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override { mApp = std::make_unique<QApplication>(gArgc, gArgv); }
    void TearDown() override { mApp.reset(); }

  private:
    std::unique_ptr<QApplication> mApp;
};

// Registering at static-initialisation time means gtest calls SetUp before the first test, with no
// code needed in main.
[[maybe_unused]] ::testing::Environment* const gAmbiente =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

WizardTest::WizardTest() = default;

void WizardTest::CopiarImagem(const std::string& arquivo)
{
    testsupport::WriteFile(mPasta.File(arquivo),
                           testsupport::ReadFile(std::string(LETREIRO_DATA_DIR) + "/" + arquivo));
}

void Clicar(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    // A widget inside a window that is not yet shown may be hidden itself; only a hidden widget in
    // a visible window fails the check. ASSERT_ returns from this function only, not from the
    // test.
    ASSERT_TRUE(widget->isVisible() || !widget->window()->isVisible())
        << widget->objectName().toStdString();
    QTest::mouseClick(widget, Qt::LeftButton);
}

void ClicarEm(QWidget* widget, QPoint ponto)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ponto);
}

void QuandoAbrir(const QString& nome, std::function<void(QDialog*)> acao)
{
    // The timer has no parent and deletes itself after the one time it acts; until then it keeps
    // polling every 5 ms.
    auto* espera = new QTimer;
    espera->setInterval(5);
    QObject::connect(espera, &QTimer::timeout, [espera, nome, acao] {
        auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Any other modal window, or the right one before it is visible, is skipped and the timer
        // polls again.
        if (!janela || janela->objectName() != nome || !janela->isVisible())
            return;
        // The timer is stopped before acao runs, because acao may open another modal loop during
        // which this timer would otherwise fire again.
        espera->stop();
        espera->deleteLater();
        acao(janela);
    });
    espera->start();
}

/*
 * Shared helpers for the report tests. A single QApplication is owned by a gtest global
 * environment, created on first use and destroyed in the environment's TearDown. Fill opens a data
 * module, posts each row and rebuilds the labels. FrontNumbers builds front-panel rows with some
 * blank labels. Flags sets the flag of each position at index PanelOrder - 1. PrintTo lets gtest
 * print QString values in its failure messages.
 */
#include "listingfixture.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace listingtest {

namespace {

// The application goes before the process's static objects do; Qt's input
// devices would otherwise outlive it and crash the exit.
class QtApplication final : public ::testing::Environment {
  public:
    // The QApplication is created only on the first call; later calls return the same object.
    QApplication& Get()
    {
        if (!mApp) {
            mApp = std::make_unique<QApplication>(mArgc, mArgv);
        }
        return *mApp;
    }
    // Resetting here destroys the application when gtest tears down its environments, before
    // static destruction.
    void TearDown() override { mApp.reset(); }

  private:
    int mArgc = 1;
    // Qt requires argc and argv to stay valid for the life of the QApplication, so they live in
    // members of this object rather than on a stack. The 13 bytes hold the 12-character name and
    // its terminator.
    char mName[13] = "report_tests";
    char* mArgv[2] = {mName, nullptr};
    std::unique_ptr<QApplication> mApp;
};

// gtest takes ownership of the environment. Registering it from a static initializer puts it in
// place before any test runs.
QtApplication* const kApplication =
    static_cast<QtApplication*>(::testing::AddGlobalTestEnvironment(new QtApplication));

} // namespace

QApplication& App()
{
    return kApplication->Get();
}

void Fill(TDtm_Destino& dtm, const std::vector<Row>& rows)
{
    // ASSERT_TRUE inside this void helper fails the test but returns only from Fill.
    ASSERT_TRUE(dtm.AbrirTabela(""));
    store::MemTable& table = dtm.Cds_DestinosExtras();
    for (const Row& row : rows) {
        table.Append();
        table.Set("PAINEL", std::int32_t{row.panel});
        table.Set("NRO_DESTINO", std::int32_t{row.number});
        table.Set("EXTRA", false);
        table.Set("ROTULO1", row.label);
        // Each row is posted through Gravar on its own, the same path the module's own posts take.
        ASSERT_TRUE(dtm.Gravar());
    }
    // true forces the label table to be rebuilt from the rows just posted.
    dtm.MontarRotulos(true);
}

std::vector<Row> FrontNumbers(int count, const std::vector<int>& blank)
{
    std::vector<Row> rows;
    for (int number = 1; number <= count; ++number) {
        const bool isBlank = std::find(blank.begin(), blank.end(), number) != blank.end();
        // A blank label is three spaces rather than empty, so the listing has to treat
        // whitespace-only labels as blank.
        rows.push_back(
            {1, number, isBlank ? std::string("   ") : "DESTINO " + std::to_string(number)});
    }
    return rows;
}

listing::PositionFlags Flags(const std::vector<PanelPosition>& positions)
{
    listing::PositionFlags flags{};
    for (PanelPosition position : positions) {
        // PanelOrder counts from 1, so the position with order 1 sets flags[0].
        flags[static_cast<std::size_t>(store::PanelOrder(position) - 1)] = true;
    }
    return flags;
}

} // namespace listingtest

// gtest calls this to show a QString as quoted UTF-8 text instead of raw bytes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

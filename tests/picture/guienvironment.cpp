// Fonts and painting need an application object for the whole test run.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class GuiEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "picture_tests";
        static char* argv[] = {name, nullptr};
        mApp = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { mApp.reset(); }

  private:
    std::unique_ptr<QGuiApplication> mApp;
};

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

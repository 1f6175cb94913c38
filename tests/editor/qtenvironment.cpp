// The widgets need an application object for the whole test run.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char nome[] = "editor_tests";
        static char* argv[] = {nome, nullptr};
        mApp = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { mApp.reset(); }

  private:
    std::unique_ptr<QApplication> mApp;
};

[[maybe_unused]] ::testing::Environment* const gAmbiente =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

#include <gtest/gtest.h>

#include <memory>

#include "application.h"

namespace {

// One application for the whole process, with the general error handler,
// gone before the program's statics.
class WindowEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        static int argc = 1;
        static char nome[] = "mainwindow_tests";
        static char* argv[] = {nome, nullptr};
        mApp = std::make_unique<Application>(argc, argv);
    }
    void TearDown() override { mApp.reset(); }

  private:
    std::unique_ptr<Application> mApp;
};

const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

} // namespace

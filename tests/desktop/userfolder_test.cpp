// The designer asks Qt where a program's configuration goes; letreiro-cli
// and the core follow the XDG rule themselves. Both must name one folder, or
// the two programs would keep two sets of settings.
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>

#include "programdir.h"

namespace {

TEST(UserFolder, TheDesignersToolkitAndTheCoreNameTheSameFolder)
{
    QCoreApplication::setApplicationName(QStringLiteral("letreiro"));
    const char* const homes[] = {"/tmp/ana/config", ""};
    for (const char* xdg : homes) {
        SCOPED_TRACE(xdg);
        setenv("XDG_CONFIG_HOME", xdg, 1);
        const std::string qt =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation).toStdString() + "/";
        EXPECT_EQ(platform::UserConfigDirectory(xdg, std::getenv("HOME")), qt);
    }
}

} // namespace

// An installed copy (cmake --install into a staging folder, as a package
// is made) runs with its settings in the user's folder, never beside the
// executable, and writes the same controller file as the build.
#include <dirent.h>
#include <gtest/gtest.h>
#include <set>

#include "desktopsupport.h"

namespace {

using desktoptest::Quote;
using desktoptest::Shell;
using testsupport::ReadFile;
using testsupport::TempDir;

std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.insert(name);
            }
        }
        closedir(dir);
    }
    return names;
}

TEST(InstalledCopy, KeepsItsSettingsInTheUsersFolderAndExportsAsTheBuildDoes)
{
    TempDir stage;
    const auto installed =
        Shell("DESTDIR=" + Quote(stage.Path()) + " " CMAKE_COMMAND_PATH " --install "
              + Quote(LETREIRO_BUILD_DIR) + " --prefix /usr");
    ASSERT_EQ(installed.status, 0) << installed.err;
    const std::string bin = stage.File("usr/bin");
    EXPECT_EQ(FilesIn(bin), (std::set<std::string>{"letreiro", "letreiro-cli"}));
    const std::string share = stage.File("usr/share/letreiro");
    for (const char* file : {"FONTES17.INI", "URBANO.JPG", "BRISCA.JPG"}) {
        EXPECT_EQ(FilesIn(share).count(file), 1u) << file;
    }

    TempDir work;
    desktoptest::MakeProject(work, work.File("linha.ov1"));
    const auto built =
        testsupport::RunCli({"export", work.File("linha.ov1"), "-o", work.File("build.ovn")});
    ASSERT_EQ(built.status, 0) << built.err;

    const std::string user =
        "HOME=" + Quote(work.File("home")) + " XDG_CONFIG_HOME=" + Quote(work.File("config")) + " ";
    const auto version = Shell(user + Quote(bin + "/letreiro-cli") + " --version");
    EXPECT_EQ(version.out, "letreiro-cli 2.1\n");
    const auto exported =
        Shell(user + Quote(bin + "/letreiro-cli") + " export " + Quote(work.File("linha.ov1"))
              + " -o " + Quote(work.File("installed.ovn")));
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(ReadFile(work.File("installed.ovn")), ReadFile(work.File("build.ovn")));

    // The glyphs came from the installed defaults into the user's folder.
    EXPECT_EQ(ReadFile(work.File("config/letreiro/FONTES17.INI")),
              ReadFile(share + "/FONTES17.INI"));
    EXPECT_EQ(FilesIn(bin), (std::set<std::string>{"letreiro", "letreiro-cli"}));
    EXPECT_TRUE(FilesIn(work.File("home")).empty()) << "XDG_CONFIG_HOME is the user's folder";

    // The manual pages, the menu entry, the icon and the file type are in place.
    for (const char* file :
         {"man/man1/letreiro-cli.1.gz", "man/man1/letreiro.1.gz", "applications/letreiro.desktop",
          "icons/hicolor/scalable/apps/letreiro.svg", "icons/hicolor/48x48/apps/letreiro.png",
          "mime/packages/letreiro.xml", "bash-completion/completions/letreiro-cli"}) {
        EXPECT_FALSE(ReadFile(stage.File("usr/share/") + file).empty()) << file;
    }
}

} // namespace

/*
 * Tests how the settings, data and defaults folders are chosen from the executable's folder, the
 * XDG config value and the home folder, and how the settings folder is first filled. Each test
 * builds a fresh prefix holding a bin folder, and for an installed layout a share/letreiro folder
 * too, then calls ChooseProgramFolders. A portable result keeps settings and data beside the
 * executable and has no defaults. An installed result puts settings in the user's config folder
 * and data in the share folder, which then also supplies the defaults.
 */
#include "programdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testsupport.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// PREFIX/bin and, when asked, PREFIX/share/letreiro under a fresh folder.
struct Prefix {
    // Declared first because members are built in declaration order, and the paths below are
    // computed from it.
    TempDir root;
    std::string bin = root.File("bin") + "/";
    // Only the path is set here. The folder is made in the constructor, and only for an installed
    // layout, since its presence is what the cases vary.
    std::string share = root.File("share/letreiro") + "/";
    std::string home = root.File("home");

    explicit Prefix(bool installed)
    {
        mkdir(bin.c_str(), 0755);
        mkdir(home.c_str(), 0755);
        if (installed) {
            // "share" is made first because mkdir does not create missing parent folders.
            mkdir(root.File("share").c_str(), 0755);
            mkdir(share.c_str(), 0755);
        }
    }
};

TEST(ProgramFolders, PortableOrInstalledByWhatLiesBesideTheExecutable)
{
    struct Case {
        const char* what;
        bool installed;
        const char* besideExecutable; // an INI file already there, or ""
        bool portable;
    };
    const Case cases[] = {
        {"a build or unpacked folder", false, "", true},
        {"a portable folder that was used", false, "FONTES17.INI", true},
        {"the grid widths alone make it portable", true, "CONFIG_GRIDS.INI", true},
        {"an installed copy", true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefix prefix(c.installed);
        // An empty name means no file is placed beside the executable.
        if (*c.besideExecutable) {
            WriteFile(prefix.bin + c.besideExecutable, "[X]\r\n");
        }
        const platform::ProgramFolders folders =
            platform::ChooseProgramFolders(prefix.bin, "", prefix.home);
        if (c.portable) {
            EXPECT_EQ(folders.settings, prefix.bin);
            EXPECT_EQ(folders.data, prefix.bin);
            EXPECT_EQ(folders.defaults, "");
        } else {
            EXPECT_EQ(folders.settings, prefix.home + "/.config/letreiro/");
            // The data folder is reached relative to the executable, through
            // bin/../share/letreiro/, not through the prefix root.
            EXPECT_EQ(folders.data, prefix.bin + "../share/letreiro/");
            EXPECT_EQ(folders.defaults, folders.data);
        }
    }
}

TEST(ProgramFolders, AFolderTheUserCannotWriteKeepsTheSettingsInTheUsersFolder)
{
    // Root can write into a 0555 folder, so the unwritable case cannot be made and the test is
    // skipped.
    if (testsupport::RunningAsRoot()) {
        GTEST_SKIP() << "root writes every folder";
    }
    Prefix prefix(false);
    chmod(prefix.bin.c_str(), 0555);
    const platform::ProgramFolders folders =
        platform::ChooseProgramFolders(prefix.bin, "", prefix.home);
    // Permission is restored right after the call, before any check can stop the test.
    chmod(prefix.bin.c_str(), 0755);
    EXPECT_EQ(folders.settings, prefix.home + "/.config/letreiro/");
    // Data stays beside the executable; only the settings move to the user's folder.
    EXPECT_EQ(folders.data, prefix.bin);
}

TEST(ProgramFolders, UserConfigFolderFollowsTheXdgRule)
{
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/conf", "/tmp/conf/letreiro/"},
        {"/tmp/conf/", "/tmp/conf/letreiro/"},
        {"", "/home/ana/.config/letreiro/"},
        // A relative value is ignored, not taken from the current folder.
        {"conf", "/home/ana/.config/letreiro/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::UserConfigDirectory(c.xdg, "/home/ana"), c.expected) << c.xdg;
    }
}

TEST(ProgramFolders, TheDefaultsAreCopiedOnlyWhereTheUserHasNoFileYet)
{
    Prefix prefix(true);
    WriteFile(prefix.share + "FONTES17.INI", "[Lumivaria 8x7]\r\n65=default\r\n");
    WriteFile(prefix.share + "IDIOMAS93.INI", "[CONFIG]\r\nIDIOMAUTILIZADO=E\r\n");
    const std::string xdg = prefix.root.File("config");
    const platform::ProgramFolders folders =
        platform::ChooseProgramFolders(prefix.bin, xdg, prefix.home);
    // ASSERT rather than EXPECT, because every later check reads files under folders.settings.
    ASSERT_EQ(folders.settings, xdg + "/letreiro/");

    // The two default files are copied into the new settings folder. CONFIG_GRIDS.INI is not made,
    // since the share folder has no default for it.
    platform::PrepareSettingsFolder(folders);
    EXPECT_EQ(ReadFile(folders.settings + "FONTES17.INI"), "[Lumivaria 8x7]\r\n65=default\r\n");
    EXPECT_EQ(ReadFile(folders.settings + "IDIOMAS93.INI"), "[CONFIG]\r\nIDIOMAUTILIZADO=E\r\n");
    struct stat st {};
    EXPECT_NE(stat((folders.settings + "CONFIG_GRIDS.INI").c_str(), &st), 0)
        << "no default, no file: the program writes it when it needs it";

    // The user's redrawn glyph survives the next start.
    WriteFile(folders.settings + "FONTES17.INI", "[Lumivaria 8x7]\r\n65=mine\r\n");
    // The second call finds FONTES17.INI already in the settings folder and leaves it, so the
    // user's edit stays.
    platform::PrepareSettingsFolder(folders);
    EXPECT_EQ(ReadFile(folders.settings + "FONTES17.INI"), "[Lumivaria 8x7]\r\n65=mine\r\n");
    // Nothing is ever written beside the executable.
    EXPECT_NE(stat((prefix.bin + "FONTES17.INI").c_str(), &st), 0);
}

} // namespace

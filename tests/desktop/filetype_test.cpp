// The file type of a project: a file manager knows a project by its name and,
// named anything, by its content; another SQLite file is not taken for one.
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "desktopsupport.h"

namespace {

using testsupport::TempDir;

TEST(ProjectFileType, KnownByItsNameAndByItsContentButNotEverySqliteFile)
{
    // A data folder holding only our type, in front of the system's, as the
    // desktop builds it from the installed XML.
    TempDir data;
    mkdir(data.File("mime").c_str(), 0755);
    mkdir(data.File("mime/packages").c_str(), 0755);
    const auto copied = desktoptest::Shell(
        "cp " + desktoptest::Quote(LETREIRO_SOURCE_DIR "/desktop/letreiro.xml") + " "
        + desktoptest::Quote(data.File("mime/packages/")) + " && " UPDATE_MIME_DATABASE " "
        + desktoptest::Quote(data.File("mime")));
    ASSERT_EQ(copied.status, 0) << copied.err;
    const std::string folders = "XDG_DATA_DIRS=" + desktoptest::Quote(data.Path() + ":/usr/share")
                                + " XDG_DATA_HOME=" + desktoptest::Quote(data.File("none"));

    TempDir dir;
    desktoptest::MakeProject(dir, dir.File("linha.ov1"));
    desktoptest::Shell("cp " + desktoptest::Quote(dir.File("linha.ov1")) + " "
                       + desktoptest::Quote(dir.File("copia.bin")));
    // Other programs' SQLite files: without an application id, and with one a
    // letter away from the project's ("LTRN")
    const auto other =
        desktoptest::Shell("sqlite3 " + desktoptest::Quote(dir.File("outro.bin"))
                           + " 'CREATE TABLE t (x); INSERT INTO t VALUES (1);' && "
                             "sqlite3 "
                           + desktoptest::Quote(dir.File("alheio.bin"))
                           + " 'PRAGMA application_id = 1280594510; CREATE TABLE t (x);'");
    ASSERT_EQ(other.status, 0) << other.err;

    // As GLib's file managers see them: by name first, by content for a name
    // that says nothing.
    const struct {
        const char* file;
        const char* type;
    } cases[] = {
        {"linha.ov1", "application/x-letreiro-project"},
        {"copia.bin", "application/x-letreiro-project"},
        {"outro.bin", "application/vnd.sqlite3"},
        {"alheio.bin", "application/vnd.sqlite3"},
    };
    for (const auto& c : cases) {
        const auto seen = desktoptest::Shell(folders + " gio info -a standard::content-type "
                                             + desktoptest::Quote(dir.File(c.file)));
        EXPECT_TRUE(
            testsupport::Has(seen.out, std::string("standard::content-type: ") + c.type + "\n"))
            << c.file << ": " << seen.out << seen.err;
    }
}

} // namespace

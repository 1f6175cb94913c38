// What every command shares: the files it may write over, --help, and how
// it says that a file cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "projectfixture.h"
#include "smallfeed.h"
#include "testsupport.h"

using projectfixture::WriteProject;
using testsupport::Has;
using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A folder with a project, a route list and the commands that write files.
class WritingCommands : public ::testing::Test {
  protected:
    // Runs before each test: a project with labels for number 1 on two panels, and a route list of
    // one line.
    void SetUp() override
    {
        WriteProject(project, {{1, 1, "CENTRO"}, {1, 2, "BAIRRO"}});
        WriteFile(routes, "kind,number,position,rows,cols,text\nD,1,F,8,128,LAPA\n");
    }

    // args stop at "-o" so the output path can be appended. input is the file the command reads,
    // used to check it is never written over.
    struct Writer {
        const char* name;
        std::vector<std::string> args; // the output comes after them
        std::string input;
    };
    std::vector<Writer> Writers() const
    {
        return {{"import", {"import", routes, "-o"}, routes},
                {"export", {"export", project, "-o"}, project},
                {"listing", {"listing", project, "-o"}, project}};
    }

    // Appends the output after "-o", then --force when asked.
    static testsupport::CliResult Run(std::vector<std::string> args, const std::string& output,
                                      bool force)
    {
        args.push_back(output);
        if (force) {
            args.push_back("--force");
        }
        return RunCli(args);
    }

    // dir comes before project and routes, so its folder exists when their initializers call File.
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    const std::string routes = dir.File("rotas.csv");
};

TEST_F(WritingCommands, KeepAnExistingFileUnlessForced)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        const std::string output = dir.File(std::string("out-") + w.name + ".bin");
        WriteFile(output, "old");
        const auto kept = Run(w.args, output, false);
        EXPECT_EQ(kept.status, 1);
        // The refusal is checked word for word, with the program and command names in front.
        EXPECT_EQ(kept.err, std::string("letreiro-cli ") + w.name + ": " + output
                                + " exists; nothing written (--force replaces it)\n");
        EXPECT_EQ(ReadFile(output), "old");

        const auto forced = Run(w.args, output, true);
        EXPECT_EQ(forced.status, 0) << forced.err;
        EXPECT_NE(ReadFile(output), "old");
    }
}

TEST_F(WritingCommands, NeverWriteOverTheirInputEvenWhenForced)
{
    // A hard link: same.ov1 and the project are one file under two names.
    ASSERT_EQ(link(project.c_str(), dir.File("same.ov1").c_str()), 0);
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        // Outputs tried for each input: its own path, the same path with "/./" before the name
        // (for "/tmp/x/p.ov1", "/tmp/x/./p.ov1"), and the hard link when the input is the project.
        const std::string before = ReadFile(w.input);
        // The same file by another name is the same file.
        for (const std::string& output :
             {w.input, dir.Path() + "/./" + w.input.substr(dir.Path().size() + 1),
              w.input == project ? dir.File("same.ov1") : w.input}) {
            for (bool force : {false, true}) {
                // Refused with and without --force, and the input's bytes must not change.
                const auto refused = Run(w.args, output, force);
                EXPECT_EQ(refused.status, 1) << output;
                EXPECT_TRUE(Has(refused.err,
                                output + " is the input file " + w.input + "; nothing written"))
                    << refused.err;
                EXPECT_EQ(ReadFile(w.input), before);
            }
        }
    }
}

TEST_F(WritingCommands, SayWhyAFileCannotBeWritten)
{
    WriteFile(dir.File("file"), "x");
    // folder.bin exists as a directory, so writing to it as a file must fail.
    mkdir(dir.File("folder.bin").c_str(), 0755);
    // The program's language is Portuguese until the language file says otherwise.
    TempDir portuguese;
    // Only english has a language file; portuguese has none, so that run uses the program's
    // default language.
    TempDir english;
    WriteFile(english.File("IDIOMAS93.INI"), "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n");
    struct Case {
        std::string output;
        const char* english;
        const char* portuguese;
    };
    // Three ways to fail: the parent is a file, the parent is missing, and the output is a folder.
    // Each expects the system's reason worded in the program's language.
    const Case cases[] = {
        {dir.File("file/out.bin"), "Not a directory", "N\xC3\xA3o \xC3\xA9 um diret\xC3\xB3rio"},
        {dir.File("missing/out.bin"), "No such file or directory",
         "Arquivo ou diret\xC3\xB3rio inexistente"},
        {dir.File("folder.bin"), "Is a directory", "\xC3\x89 um diret\xC3\xB3rio"},
    };
    for (const Writer& w : Writers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " " + c.output);
            auto args = w.args;
            args.push_back(c.output);
            args.push_back("--force");
            const auto inEnglish = testsupport::RunCliInLanguageOfFile(args, english.Path());
            EXPECT_EQ(inEnglish.status, 1);
            EXPECT_TRUE(Has(inEnglish.err, "Unable to write to " + c.output + ": " + c.english))
                << inEnglish.err;
            const auto inPortuguese = testsupport::RunCliInLanguageOfFile(args, portuguese.Path());
            EXPECT_TRUE(Has(inPortuguese.err, "N\xC3\xA3o foi poss\xC3\xADvel gravar em " + c.output
                                                  + ": " + c.portuguese))
                << inPortuguese.err;
        }
    }
}

TEST_F(WritingCommands, WriteExactlyThePathGiven)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        // A name with no extension: it must be written exactly, with no extension added to it.
        const std::string output = dir.File(std::string("plain-") + w.name);
        const auto written = Run(w.args, output, false);
        ASSERT_EQ(written.status, 0) << written.err;
        // The path is named whole, then the line ends or goes on (":" before
        // what was written, ";" before the import's count of characters).
        EXPECT_TRUE(Has(written.out, output + "\n") || Has(written.out, output + ":")
                    || Has(written.out, output + ";"))
            << written.out;
        EXPECT_NE(ReadFile(output), "");
        // None of the extended names may exist, so the command wrote nowhere but the given path.
        for (const char* extension : {".ov1", ".ovn", ".PDF", ".pdf"}) {
            EXPECT_NE(access((output + extension).c_str(), F_OK), 0) << extension;
        }
    }
    const std::string png = dir.File("picture");
    ASSERT_EQ(RunCli({"render", project, "--number", "1", "--png", png}).status, 0);
    // A PNG file starts with one byte and then "PNG"; a GIF starts with "GIF".
    EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
    const std::string gif = dir.File("moving");
    ASSERT_EQ(RunCli({"animate", project, "--number", "1", "-o", gif, "--seconds", "1"}).status, 0);
    EXPECT_EQ(ReadFile(gif).substr(0, 3), "GIF");
}

// A folder on a file system mounted read-only, in a mount namespace of this
// process, so that nothing outside the test sees it. Only root (or a user
// allowed to make namespaces) can: `reason` says why it could not be made.
class ReadOnlyMount {
  public:
    // `fill` writes the files the folder holds before it turns read-only.
    ReadOnlyMount(const std::string& path, const std::function<void()>& fill) : mPath(path)
    {
        // The folder is made first; unshare gives this process a mount namespace of its own, so
        // the mount below stays invisible to other processes.
        mkdir(path.c_str(), 0755);
        if (unshare(CLONE_NEWNS) != 0) {
            mReason = std::string("no mount namespace: ") + std::strerror(errno);
            return;
        }
        // Mounts made here stay in this namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", path.c_str(), "tmpfs", 0, "size=8m") != 0) {
            mReason = std::string("no tmpfs mount: ") + std::strerror(errno);
            return;
        }
        // Marked mounted before fill and the remount, so the destructor unmounts even when the
        // remount fails.
        mMounted = true;
        // fill runs while the tmpfs is still writable.
        fill();
        // A failed remount leaves a reason, which makes the test skip rather than run on a
        // writable folder.
        if (mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=8m") != 0) {
            mReason = std::string("no read-only remount: ") + std::strerror(errno);
        }
    }
    ~ReadOnlyMount()
    {
        if (mMounted) {
            // MNT_DETACH unmounts even if something still holds the folder open.
            umount2(mPath.c_str(), MNT_DETACH);
        }
    }
    const std::string& Reason() const { return mReason; }

  private:
    std::string mPath;
    std::string mReason;
    bool mMounted = false;
};

// Sorted names in the folder without "." and "..". A folder that cannot be opened gives an empty
// list.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
                names.push_back(e->d_name);
            }
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A real read-only mount, as a write-protected pen drive is: every command
// that writes names it "Read-only file system" (in the program's language),
// not a permission; a file there stays as it was, and no temporary is left.
TEST_F(WritingCommands, NameAReadOnlyMountAsSuch)
{
    const std::string ro = dir.File("ro");
    const ReadOnlyMount mounted(ro, [&] { WriteFile(ro + "/old.bin", "old"); });
    if (!mounted.Reason().empty()) {
        GTEST_SKIP() << "this machine does not let the test mount a file system: "
                     << mounted.Reason();
    }
    // Checks the remount took effect before relying on it.
    ASSERT_NE(access((ro + "/old.bin").c_str(), W_OK), 0);
    TempDir english;
    WriteFile(english.File("IDIOMAS93.INI"), "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n");
    TempDir portuguese;
    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::string named; // the path the message names
    };
    std::vector<Case> cases;
    for (const Writer& w : Writers()) {
        // Both a new file and an existing one, each with --force, so only the read-only mount can
        // stop the write.
        for (const char* file : {"/new.bin", "/old.bin"}) {
            auto args = w.args;
            args.insert(args.end(), {ro + file, "--force"});
            cases.push_back({std::string(w.name) + file, args, ro + file});
        }
    }
    smallfeed::WriteFeedFolder(dir.File("feed"), smallfeed::kRoutes, smallfeed::kTrips);
    cases.push_back({"import-gtfs",
                     {"import-gtfs", dir.File("feed"), "-o", ro + "/feed.ov1"},
                     ro + "/feed.ov1"});
    cases.push_back({"render --png",
                     {"render", project, "--number", "1", "--png", ro + "/1.png"},
                     ro + "/1.png"});
    // A range of numbers with --png names a folder of pictures, and that folder is the path the
    // message must name.
    cases.push_back({"render --png of a range",
                     {"render", project, "--number", "1-2", "--png", ro + "/pictures"},
                     ro + "/pictures"});
    cases.push_back({"animate",
                     {"animate", project, "--number", "1", "-o", ro + "/1.gif", "--seconds", "1"},
                     ro + "/1.gif"});
    cases.push_back(
        {"fonts --png", {"fonts", "--font", "1", "--png", ro + "/sheets"}, ro + "/sheets"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inEnglish = RunCli(c.args, english.Path());
        EXPECT_EQ(inEnglish.status, 1);
        EXPECT_TRUE(Has(inEnglish.err, "Unable to write to " + c.named + ": Read-only file system"))
            << inEnglish.err;
        EXPECT_FALSE(Has(inEnglish.err, "Permission denied")) << inEnglish.err;
        const auto inPortuguese = testsupport::RunCliInLanguageOfFile(c.args, portuguese.Path());
        EXPECT_EQ(inPortuguese.status, 1);
        // The Portuguese run must give the same reason in its own words.
        EXPECT_TRUE(Has(inPortuguese.err, c.named + ": Sistema de arquivos somente leitura"))
            << inPortuguese.err;
        EXPECT_EQ(ReadFile(ro + "/old.bin"), "old");
        // After every case the folder holds only old.bin: no temporary or partial file is left
        // behind.
        EXPECT_EQ(Entries(ro), std::vector<std::string>{"old.bin"});
    }
}

// A device is never replaced by a project, a listing or a controller file.
TEST_F(WritingCommands, NeverReplaceADevice)
{
    for (const Writer& w : Writers()) {
        SCOPED_TRACE(w.name);
        // Even with --force the device is refused; it must still be a character device afterwards,
        // and no file with an added extension may appear next to it.
        const auto refused = Run(w.args, "/dev/null", true);
        EXPECT_EQ(refused.status, 1) << refused.out;
        EXPECT_TRUE(Has(refused.err, "/dev/null")) << refused.err;
        struct stat st {};
        ASSERT_EQ(stat("/dev/null", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
        EXPECT_NE(access((std::string("/dev/null") + ".ov1").c_str(), F_OK), 0);
    }
}

// The project and the map of a feed import: each spelling of one file,
// made or still to be made, is refused before anything is written.
TEST(ImportGtfsOutputs, TheMapIsNeverTheProjectOrAnInput)
{
    TempDir dir;
    smallfeed::WriteFeedFolder(dir.File("feed"), smallfeed::kRoutes, smallfeed::kTrips);
    const std::string project = dir.File("rede.ov1");
    // link.ov1 points to the project, while newlink.csv points to new.ov1, which does not exist
    // yet.
    ASSERT_EQ(symlink(project.c_str(), dir.File("link.ov1").c_str()), 0);
    ASSERT_EQ(symlink(dir.File("new.ov1").c_str(), dir.File("newlink.csv").c_str()), 0);
    struct Case {
        const char* what;
        bool projectExists;
        std::string output;
        std::string map;
        const char* message;
    };
    // The third map reaches new.ov1 through the parent folder and back: for dir "/tmp/abc",
    // "/tmp/abc/../abc/new.ov1".
    const Case cases[] = {
        {"another spelling of the project", true, project, dir.Path() + "/./rede.ov1",
         "are one file"},
        {"a link to the project", true, project, dir.File("link.ov1"), "are one file"},
        {"a new project by another spelling", false, dir.File("new.ov1"),
         dir.Path() + "/../" + dir.Path().substr(dir.Path().find_last_of('/') + 1) + "/new.ov1",
         "are one file"},
        {"a link to a project still to be made", false, dir.File("new.ov1"),
         dir.File("newlink.csv"), "are one file"},
        {"a file of the feed", true, project, dir.File("feed/./trips.txt"), "is the input file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts the same way: no new.ov1, and the project holding "older", or absent
        // when the case needs it not to exist yet.
        unlink(dir.File("new.ov1").c_str());
        WriteFile(project, "older");
        if (!c.projectExists) {
            unlink(project.c_str());
        }
        const std::string trips = ReadFile(dir.File("feed/trips.txt"));
        const auto refused =
            RunCli({"import-gtfs", dir.File("feed"), "-o", c.output, "--map", c.map, "--force"});
        EXPECT_EQ(refused.status, 1) << refused.out;
        EXPECT_TRUE(Has(refused.err, c.message)) << refused.err;
        EXPECT_TRUE(Has(refused.err, "nothing written")) << refused.err;
        if (c.projectExists) {
            EXPECT_EQ(ReadFile(project), "older");
        }
        // The refused run must not have created the new project by any of its names.
        EXPECT_NE(access(dir.File("new.ov1").c_str(), F_OK), 0);
        EXPECT_EQ(ReadFile(dir.File("feed/trips.txt")), trips);
    }
}

TEST(EveryCommand, AnswersHelpWithItsUsage)
{
    const auto all = RunCli({"--help"});
    ASSERT_EQ(all.status, 0);
    std::vector<std::string> names;
    // Command names come from help lines starting with exactly two spaces; lines indented further
    // are skipped. A name runs up to the next space or line end, so "\n  render --number" gives
    // "render".
    for (std::size_t at = all.out.find("\n  "); at != std::string::npos;
         at = all.out.find("\n  ", at + 1)) {
        if (all.out.compare(at + 3, 1, " ") != 0) {
            names.push_back(all.out.substr(at + 3, all.out.find_first_of(" \n", at + 3) - at - 3));
        }
    }
    // At least 8 commands must be found, so a change in the help's layout cannot pass with an
    // empty list.
    ASSERT_GE(names.size(), 8u) << all.out;
    for (const std::string& name : names) {
        for (const char* help : {"--help", "-h"}) {
            SCOPED_TRACE(name + " " + help);
            const auto result = RunCli({name, help});
            EXPECT_EQ(result.status, 0);
            // rfind at 0 tests that the output starts with the usage line of that very command.
            EXPECT_EQ(result.out.rfind("Usage: letreiro-cli " + name + " ", 0), 0u) << result.out;
            EXPECT_EQ(result.err, "");
        }
    }
}

TEST(EveryCommand, PrintsOnlyTheProgramsOwnMessages)
{
    // Qt speaks up about a missing runtime folder; the user must not hear it.
    unsetenv("XDG_RUNTIME_DIR");
    TempDir dir;
    WriteProject(dir.File("p.ov1"), {{1, 1, "CENTRO"}});
    // listing (a PDF) and fonts (PNG sheets) must both leave stderr empty.
    const auto listing = RunCli({"listing", dir.File("p.ov1"), "-o", dir.File("p.pdf")});
    EXPECT_EQ(listing.status, 0);
    EXPECT_EQ(listing.err, "");
    const auto sheets = RunCli({"fonts", "--font", "1", "--png", dir.File("sheets")});
    EXPECT_EQ(sheets.status, 0);
    EXPECT_EQ(sheets.err, "");
}

} // namespace

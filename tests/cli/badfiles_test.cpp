// What every command does with paths that are no files, files other users
// keep to themselves, and bytes that must not reach the terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "importtexts.h"
#include "projectfixture.h"
#include "testsupport.h"

using testsupport::Has;
using testsupport::ReadFile;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Each of three paths that are not regular files is given to every command that reads one. Each
// run must exit with status 1 and name the path with the reason for its kind. With no writer,
// opening the FIFO to read would block. The link leads to /dev/zero, which never ends. So a
// command that opened either one to read would hang the test rather than fail it.
TEST(BadFiles, PathsThatAreNoFilesAreNamedAndNeverWaitedOn)
{
    TempDir dir;
    mkdir(dir.File("folder").c_str(), 0755);
    mkfifo(dir.File("fifo").c_str(), 0644);
    // The link is followed, so this path stands for a character device, and the expected reason is
    // the device one.
    symlink("/dev/zero", dir.File("zero").c_str());
    struct Kind {
        const char* name;
        const char* reason;
    };
    const Kind kinds[] = {{"folder", "it is a folder, not a file"},
                          {"fifo", "it is a FIFO (a pipe), not a file"},
                          {"zero", "it is a device, not a file"}};
    for (const Kind& kind : kinds) {
        const std::string path = dir.File(kind.name);
        // A transit feed's folder whose routes file is a link to this path.
        const std::string feed = dir.File(std::string("feed-") + kind.name);
        mkdir(feed.c_str(), 0755);
        // import-gtfs reads routes.txt inside the feed folder, so for this command the message
        // names feed + "/routes.txt" rather than the folder.
        symlink(path.c_str(), (feed + "/routes.txt").c_str());
        struct Command {
            std::vector<std::string> args;
            std::string named; // the file the message names
        };
        std::vector<Command> commands = {
            {{"type", "--rows", "8", "--cols", "40", "--load", path}, path},
            {{"inspect", path}, path},
            {{"import", path, "-o", dir.File("out.ov1")}, path},
            {{"list", path}, path},
            {{"render", path, "--number", "1"}, path},
            {{"export", path, "-o", dir.File("out.ovn")}, path},
            {{"import-gtfs", feed, "-o", dir.File("out.ov1")}, feed + "/routes.txt"},
        };
        // For the FIFO and the device, import-gtfs given the path itself must refuse it in the
        // same words as the other commands.
        if (std::string(kind.name) != "folder") { // a folder is a feed of its own
            commands.push_back({{"import-gtfs", path, "-o", dir.File("out.ov1")}, path});
        }
        for (const auto& command : commands) {
            SCOPED_TRACE(command.args[0] + " " + kind.name);
            const auto result = RunCli(command.args);
            EXPECT_EQ(result.status, 1) << result.err;
            EXPECT_TRUE(Has(result.err, "Unable to read " + command.named + ": " + kind.reason))
                << result.err;
        }
    }
    // All the failing runs share out.ov1 and out.ovn, 23 runs in all. Checking them once at the
    // end shows that none of those runs left an output behind.
    EXPECT_NE(access(dir.File("out.ov1").c_str(), F_OK), 0);
    EXPECT_NE(access(dir.File("out.ovn").c_str(), F_OK), 0);
}

// A file one byte over what its reader takes is named with its size and
// never read: sparse files, so nothing large is written.
TEST(BadFiles, FilesLargerThanTheirReaderTakesAreNamedUnread)
{
    // Every run must exit with 1, quote the exact byte count and the limit, and write no project.
    TempDir dir;
    struct Case {
        const char* name;
        off_t size;
        const char* limit;
        std::vector<std::string> args;
    };
    // A small, valid feed, so that the feed itself gives the two import-gtfs cases no reason to
    // fail before the --extras or --layout file.
    const std::string feed = dir.File("feed");
    mkdir(feed.c_str(), 0755);
    WriteFile(feed + "/routes.txt", "route_id,route_short_name\nR1,1\n");
    WriteFile(feed + "/trips.txt", "trip_id,route_id,trip_headsign\nt1,R1,Centro\n");
    // The limits are shifts of MiB: 64 << 20 is 67,108,864 bytes, 4 << 20 is 4,194,304 and 16 <<
    // 20 is 16,777,216. Each file gets one byte more.
    const Case cases[] = {
        {"routes.csv",
         64 << 20,
         "64 MiB",
         {"import", dir.File("routes.csv"), "-o", dir.File("o.ov1")}},
        {"extras.csv",
         64 << 20,
         "64 MiB",
         {"import-gtfs", feed, "--extras", dir.File("extras.csv"), "-o", dir.File("o.ov1")}},
        {"layout.ini",
         4 << 20,
         "4 MiB",
         {"import-gtfs", feed, "--layout", dir.File("layout.ini"), "-o", dir.File("o.ov1")}},
        {"content.txt",
         16 << 20,
         "16 MiB",
         {"type", "--rows", "8", "--cols", "40", "--load", dir.File("content.txt")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        WriteFile(path, "");
        // truncate makes the empty file c.size + 1 bytes long without writing the bytes, e.g.
        // 16,777,217 for content.txt. The ASSERT stops the test if the file system refuses.
        ASSERT_EQ(truncate(path.c_str(), c.size + 1), 0);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_TRUE(Has(result.err, "Unable to read " + path + ": it has "
                                        + std::to_string(c.size + 1) + " bytes, more than the "
                                        + c.limit + " such a file may have"))
            << result.err;
    }
    EXPECT_NE(access(dir.File("o.ov1").c_str(), F_OK), 0);
}

// FONTES17.INI and IDIOMAS93.INI are read from the program folder passed as RunCli's second
// argument, and here each of them is a FIFO. type with a text reaches the font file and export
// reaches the language file. Each must fail with status 1 and name the path as a FIFO instead of
// blocking on it.
TEST(BadFiles, TheFontAndLanguageFilesMustBeFiles)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    projectfixture::WriteProject(project, {{1, 1, "A"}});
    struct Case {
        const char* file;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"FONTES17.INI", {"type", "--rows", "8", "--cols", "40", "A"}},
        {"IDIOMAS93.INI", {"export", project, "-o", dir.File("out.ovn")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir program;
        mkfifo(program.File(c.file).c_str(), 0644);
        const auto result = RunCli(c.args, program.Path());
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(Has(result.err, "Unable to read " + program.File(c.file) + ": it is a FIFO"))
            << result.err;
    }
}

// A program folder open to the other user, with `file` in it readable by
// root alone (or by nobody at all when the tests do not run as root).
void KeepToRoot(const TempDir& program, const std::string& file, const std::string& bytes)
{
    // Mode 0777 lets the other user enter the folder and create files in it, so only the file's
    // own mode keeps its bytes from that user.
    chmod(program.Path().c_str(), 0777);
    WriteFile(program.File(file), bytes);
    chmod(program.File(file).c_str(), testsupport::RunningAsRoot() ? 0600 : 0);
}

// Run as another user, type and export each meet a font or language file they cannot open. The run
// must exit 1, name the file with "Permission denied" and leave its bytes as KeepToRoot wrote
// them.
TEST(BadFiles, AFontOrLanguageFileTheUserCannotReadIsNamedAndKept)
{
    TempDir dir;
    // The work folder and the project are open to everyone, so the other user's export fails on
    // the language file and not on the project or the output.
    chmod(dir.Path().c_str(), 0777);
    const std::string project = dir.File("p.ov1");
    projectfixture::WriteProject(project, {{1, 1, "A"}});
    chmod(project.c_str(), 0644);
    struct Case {
        const char* file;
        std::string bytes;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"FONTES17.INI",
         "[Lumivaria 8x7]\r\n65=1111111111111111\r\n",
         {"type", "--rows", "8", "--cols", "40", "A"}},
        {"IDIOMAS93.INI",
         "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n[INGLES]\r\nAVISO_GRV_PENDRIVE_SUCESSO=Done\r\n",
         {"export", project, "-o", dir.File("out.ovn")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir program;
        KeepToRoot(program, c.file, c.bytes);
        const auto result = testsupport::RunCliAsAnotherUser(c.args, program.Path());
        EXPECT_EQ(result.status, 1) << result.out;
        EXPECT_TRUE(
            Has(result.err, "Unable to read " + program.File(c.file) + ": Permission denied"))
            << result.err;
        // The mode goes back to 0600 so that this process can read the file again. This is needed
        // when the mode was 0 because the tests do not run as root.
        chmod(program.File(c.file).c_str(), 0600);
        EXPECT_EQ(ReadFile(program.File(c.file)), c.bytes) << "the file was written over";
    }
}

TEST(BadFiles, AFontFileTheUserMayReadButNotWriteIsNeverReplaced)
{
    // Without root, every file here belongs to the test's own user, so a readable file owned by
    // someone else cannot be made.
    if (!testsupport::RunningAsRoot()) {
        GTEST_SKIP() << "needs a file of another owner";
    }
    // Writable by its owner, root, in a folder anyone may write: a check of
    // mode bits alone would let the save's rename replace it.
    TempDir program;
    chmod(program.Path().c_str(), 0777);
    const std::string fonts = "[Lumivaria 8x7]\r\n65=1111111111111111\r\n";
    WriteFile(program.File("FONTES17.INI"), fonts);
    chmod(program.File("FONTES17.INI").c_str(), 0644);
    // The expected "Unable to write to" shows that type goes on to save FONTES17.INI. The other
    // user may read the file, but the run must end with status 1 and leave the bytes unchanged.
    const auto result = testsupport::RunCliAsAnotherUser(
        {"type", "--rows", "8", "--cols", "40", "A"}, program.Path());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(Has(result.err, "Unable to write to " + program.File("FONTES17.INI")))
        << result.err;
    EXPECT_EQ(ReadFile(program.File("FONTES17.INI")), fonts);
}

// A read-only language file (mode 0444) must not turn a good export into a failure. The run gives
// status 0 and exactly the success line, the .ovn is written, and the language file keeps its
// bytes.
TEST(BadFiles, ALanguageFileThatCannotBeWrittenDoesNotFailTheExport)
{
    TempDir dir;
    const std::string project = dir.File("p.ov1");
    projectfixture::WriteProject(project, {{1, 1, "A"}});
    TempDir program;
    const std::string texts = "[CONFIG]\r\nIDIOMAUTILIZADO=I\r\n";
    WriteFile(program.File("IDIOMAS93.INI"), texts);
    chmod(program.File("IDIOMAS93.INI").c_str(), 0444);
    const auto result = RunCli({"export", project, "-o", dir.File("out.ovn")}, program.Path());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "The file was successfully saved! " + dir.File("out.ovn") + "\n");
    EXPECT_EQ(access(dir.File("out.ovn").c_str(), F_OK), 0);
    EXPECT_EQ(ReadFile(program.File("IDIOMAS93.INI")), texts);
}

TEST(BadFiles, BytesOfAFileReachTheTerminalEscaped)
{
    TempDir dir;
    using namespace std::string_literals;
    // A NUL in a content text no longer cuts the message short.
    WriteFile(dir.File("nul.txt"), "1-1-T|1-\0-T"s);
    const auto nul = RunCli({"type", "--rows", "8", "--cols", "40", "--load", dir.File("nul.txt")});
    EXPECT_EQ(nul.status, 1);
    EXPECT_TRUE(Has(nul.err, importtexts::Said("CONTEUDO_NAO_E_DIGITO",
                                               {platform::Cp1252Text("\"\\x00\""),
                                                platform::UserText("CONTEUDO_COLUNA"), 2, 9})
                                 + "\n"))
        << nul.err;
    // A character record holding ESC: its label and stream show it escaped.
    WriteFile(dir.File("esc.txt"), "1-1-T(1-1-\x1B-7)");
    const auto esc = RunCli({"type", "--rows", "8", "--cols", "40", "--load", dir.File("esc.txt")});
    EXPECT_EQ(esc.status, 0) << esc.err;
    EXPECT_FALSE(Has(esc.out, "\x1B"));
    EXPECT_TRUE(Has(esc.out, "label: \\x1B\n")) << esc.out;
    EXPECT_TRUE(Has(esc.out, "stream: 1-1-T|")) << esc.out;
}

// The stream printed for "A" is written to a file and loaded back with no line end, with "\n" and
// with "\r\n". Each must give label A and the same stream, while two line ends fail with status 1.
TEST(BadFiles, AContentFileMayEndInOneLineEnd)
{
    TempDir dir;
    const auto plain = RunCli({"type", "--rows", "5", "--cols", "6", "--font", "1", "A"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // 8 is the length of "stream: ", so at is the stream's first character, and the substring
    // stops before the next newline.
    const auto at = plain.out.find("stream: ") + 8;
    const std::string stream = plain.out.substr(at, plain.out.find('\n', at) - at);
    for (const char* end : {"", "\n", "\r\n"}) {
        SCOPED_TRACE(std::string(end).size());
        WriteFile(dir.File("content.txt"), stream + end);
        const auto loaded = RunCli({"type", "--rows", "5", "--cols", "6", "--font", "1", "--load",
                                    dir.File("content.txt")});
        EXPECT_EQ(loaded.status, 0) << loaded.err;
        EXPECT_TRUE(Has(loaded.out, "label: A\n")) << loaded.out;
        EXPECT_TRUE(Has(loaded.out, "stream: " + stream + "\n"));
    }
    WriteFile(dir.File("content.txt"), stream + "\n\n");
    EXPECT_EQ(
        RunCli({"type", "--rows", "5", "--cols", "6", "--load", dir.File("content.txt")}).status, 1)
        << "only one line end is ignored";
}

} // namespace

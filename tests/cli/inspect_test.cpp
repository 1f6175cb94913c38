/*
 * Tests the inspect command of the command-line tool: a small panel file is built byte by byte,
 * written to a temporary folder and run through RunCli as text and as --json. The checks cover the
 * exit status, the output and the error text. A good file exits 0 and ends in "ok", a damaged one
 * exits 1 and names the offset of the fault, usage errors exit 2, and a missing file exits 1.
 */
#include <gtest/gtest.h>

#include "testsupport.h"

using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A front panel of 8 x 6, destination 1 labelled AB, column 1 lit.
std::string SmallestFile()
{
    // Each piece takes an explicit length because the bytes hold NULs, where a bare literal would
    // stop. The pieces, 13+30+4+28+4+2+10+12, make the 103 bytes the tests expect as total length.
    std::string bytes =
        std::string("\x02\x67\0\0\0\x01\0\0\0\0\0\x06\x08", 13) + std::string(30, '\0');
    bytes += std::string("\x4B\0\0\0", 4) + std::string(28, '\0') + std::string("\x4F\0\0\0", 4);
    bytes += "AB" + std::string(10, '\0') + std::string("\x01\0\x06\0\x05\0\xFF\0\0\0\0\0", 12);
    return bytes;
}

TEST(InspectCommand, DrawsTheBlocksOfAGoodFile)
{
    TempDir dir;
    WriteFile(dir.File("PAINEL.ovn"), SmallestFile());
    const auto text = RunCli({"inspect", dir.File("PAINEL.ovn")});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("total length 103\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n  1: 6x8, 2: 0x0, "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("destination 1, address 1, offset 79, 24 bytes\n"
                            "  label \"AB\"\n"
                            "  data size 6, exposure time 5, direction 0 (still)\n"
                            "  6 columns of 8 rows:\n"
                            "  #.....\n  #.....\n  #.....\n  #.....\n"
                            "  #.....\n  #.....\n  #.....\n  #.....\n"),
              std::string::npos)
        << text.out;
    // The text report must end with the line "ok", not just contain it somewhere.
    EXPECT_EQ(text.out.substr(text.out.size() - 3), "ok\n");
    EXPECT_EQ(text.err, "");

    const auto json = RunCli({"inspect", "--json", dir.File("PAINEL.ovn")});
    EXPECT_EQ(json.status, 0) << json.err;
    // The JSON is checked by substrings, so only these fragments and their inner order matter, not
    // the layout of the rest.
    for (const char* part :
         {"\"total_length\":103", "\"destination_offsets\":[79]", "\"label\":\"AB\"",
          "\"columns\":[255,0,0,0,0,0]", "\"drawn\":[\"#.....\",\"#.....\"", "\"problems\":[]",
          "\"ok\":true}"}) {
        EXPECT_NE(json.out.find(part), std::string::npos) << part << "\n" << json.out;
    }
}

TEST(InspectCommand, BadFilesExitOneNamingTheOffset)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    std::string oversized = SmallestFile();
    // Writing 0x40 at byte 93 makes the size field read 64, which the third case expects to run
    // past the end.
    oversized[93] = 0x40;
    // Truncating to 90 bytes leaves fewer than the 103 the header still claims, and 3 bytes are
    // fewer than a whole header.
    const std::vector<Case> cases = {
        {"cut short", SmallestFile().substr(0, 90),
         "offset 1: the total length is 103 but the file has 90 bytes"},
        {"no header", "OVN", "offset 0: the file has 3 bytes, fewer than the 75 of the header"},
        {"size past the end", oversized, "offset 93: destination 1: the size field 64 runs past"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir.File("BAD.ovn"), c.bytes);
        // Each damaged file is tried in both output forms: the error and status must not change,
        // and no "ok" may reach stdout.
        for (bool json : {false, true}) {
            std::vector<std::string> args = {"inspect", dir.File("BAD.ovn")};
            if (json) {
                args.push_back("--json");
            }
            const auto result = RunCli(args);
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.err.find("letreiro-cli inspect: " + c.message), std::string::npos)
                << result.err;
            EXPECT_EQ(result.out.find("ok\n"), std::string::npos);
        }
    }
}

TEST(InspectCommand, ArgumentsAndUnreadableFiles)
{
    TempDir dir;
    // Wrong usage (no file, two files, an unknown option) gives 2, while a file that cannot be
    // read gives 1.
    EXPECT_EQ(RunCli({"inspect"}).status, 2);
    EXPECT_EQ(RunCli({"inspect", "a.ovn", "b.ovn"}).status, 2);
    EXPECT_EQ(RunCli({"inspect", "--xml", "a.ovn"}).status, 2);
    const auto missing = RunCli({"inspect", dir.File("none.ovn")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;
}

} // namespace

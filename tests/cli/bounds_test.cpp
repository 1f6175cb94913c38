// Small inputs that would cost gigabytes or minutes: each is refused early,
// naming the file and what to do, and leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "importtexts.h"
#include "projectfixture.h"
#include "smallfeed.h"
#include "testsupport.h"
#include "zipwriter.h"

using importtexts::At;
using importtexts::Said;
using platform::Utf8Text;
using testsupport::Has;
using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// True when something exists at the path, whatever its kind.
bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

} // namespace

// Each case writes its input through make, then runs with -o p.ov1 appended. Every run must exit
// 1, give the expected file, line and message, keep stderr under 1000 bytes and leave no p.ov1.
TEST(Bounds, HostileFeedsAndRouteListsAreRefusedAtTheirLimit)
{
    TempDir dir;
    const std::string tripsHeader = "route_id,service_id,trip_id,trip_headsign\n";
    // A million distinct headsigns would sit in memory whole; reading stops
    // at the 10,000th.
    std::string manyHeadsigns = tripsHeader;
    for (int i = 1; i <= 10050; ++i) {
        manyHeadsigns += "R10,S,t" + std::to_string(i) + ",Destino " + std::to_string(i) + "\n";
    }
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::function<void()> make;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a field beyond 16 KiB",
         {"import-gtfs", dir.File("field.zip")},
         [&] {
             // The headsign is the 4th field and is 20,000 bytes long, past the 16,384 the message
             // names.
             testsupport::WriteZip(
                 dir.File("field.zip"),
                 {{"routes.txt", smallfeed::kRoutes},
                  {"agency.txt", smallfeed::kAgencies},
                  {"trips.txt", tripsHeader + "R10,S,t1," + std::string(20000, 'x') + "\n"}});
         },
         At(dir.File("field.zip/trips.txt"), 2) + Said("IMPORT_CAMPO_LONGO", {4, 16384})},
        {"a line of commas",
         {"import-gtfs", dir.File("commas.zip")},
         [&] {
             // 1 << 20 is 1,048,576 commas on a line with no end, 16 times the 65,536-byte line
             // the message names.
             testsupport::WriteZip(dir.File("commas.zip"),
                                   {{"routes.txt", smallfeed::kRoutes},
                                    {"agency.txt", smallfeed::kAgencies},
                                    {"trips.txt", tripsHeader + std::string(1 << 20, ',')}});
         },
         At(dir.File("commas.zip/trips.txt"), 2) + Said("IMPORT_LINHA_LONGA", {65536})},
        {"more distinct headsigns than a project holds",
         {"import-gtfs", dir.File("many")},
         [&] { smallfeed::WriteFeedFolder(dir.File("many"), smallfeed::kRoutes, manyHeadsigns); },
         At(dir.File("many/trips.txt"), 10001) + Said("GTFS_DESTINOS_DEMAIS", {9999})},
        {"a route list header of commas",
         {"import", dir.File("header.csv")},
         [&] { WriteFile(dir.File("header.csv"), std::string(8 << 20, ',') + "\n"); },
         At(dir.File("header.csv"), 1) + Said("IMPORT_CAMPOS_DEMAIS", {64})},
        {"a huge value, quoted short",
         {"import", dir.File("value.csv")},
         [&] {
             // The 500,000-digit number is quoted as its first 60 digits, a closing mark and the
             // full length, which keeps stderr within the 1000-byte check below.
             WriteFile(dir.File("value.csv"), "kind,number,position,rows,cols,text\nD,"
                                                  + std::string(500000, '9') + ",F,8,128,X\n");
         },
         At(dir.File("value.csv"), 2, "number")
             + Said("IMPORT_NUMERO_FORA_DA_FAIXA",
                    {1, 9999,
                     Utf8Text("\"" + std::string(60, '9') + "\xE2\x80\xA6\" (500000 bytes)")})},
        {"a route list line beyond 1 MiB",
         {"import", dir.File("line.csv")},
         [&] {
             // 2 << 20 is 2,097,152 bytes of text, twice the 1,048,576-byte line a route list may
             // have.
             WriteFile(dir.File("line.csv"), "kind,number,position,rows,cols,text\nD,1,F,8,128,"
                                                 + std::string(2 << 20, 'W') + "\n");
         },
         At(dir.File("line.csv"), 2) + Said("IMPORT_LINHA_LONGA", {1048576})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        auto args = c.args;
        // Every case writes to the same p.ov1, which is checked after each run.
        args.insert(args.end(), {"-o", dir.File("p.ov1")});
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(Has(result.err, c.message)) << c.message << "\n" << result.err.substr(0, 2000);
        EXPECT_LT(result.err.size(), 1000u) << "a message quotes no huge value";
        EXPECT_FALSE(Exists(dir.File("p.ov1")));
    }
}

// The longest scrolling text at the largest LEDs would make a GIF of
// hundreds of megabytes in minutes.
TEST(Bounds, AnAnimationOverTwoHundredMegabytesIsRefusedBeforeItIsDrawn)
{
    TempDir dir;
    // 3200 letters scroll on a 16 × 128 panel. The import must succeed, so the refusal comes from
    // animate alone.
    WriteFile(dir.File("long.csv"), "kind,number,position,rows,cols,scroll,text\n"
                                    "D,1,F,16,128,1,"
                                        + std::string(3200, 'W') + "\n");
    ASSERT_EQ(RunCli({"import", dir.File("long.csv"), "-o", dir.File("p.ov1")}).status, 0);
    const auto refused = RunCli({"animate", dir.File("p.ov1"), "--number", "1", "-o",
                                 dir.File("big.gif"), "--led-size", "32"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(Has(refused.err, "more than the 200 MB written at the most; nothing written"))
        << refused.err;
    // The refusal names both --seconds and --led-size as ways to shrink the animation. The run
    // below then succeeds with --seconds 2 at the same LED size.
    EXPECT_TRUE(Has(refused.err, "--seconds") && Has(refused.err, "--led-size")) << refused.err;
    EXPECT_FALSE(Exists(dir.File("big.gif")));
    // A few seconds of it are fine.
    const auto shorter = RunCli({"animate", dir.File("p.ov1"), "--number", "1", "-o",
                                 dir.File("short.gif"), "--led-size", "32", "--seconds", "2"});
    EXPECT_EQ(shorter.status, 0) << shorter.err;
}

// A folder for pictures that cannot be made is named with the reason.
TEST(Bounds, APictureFolderThatCannotBeMadeSaysWhy)
{
    // "file" is a regular file, so file/sheets cannot be created. render and fonts must each exit
    // 1 and name that path with the system's "Not a directory" reason.
    TempDir dir;
    projectfixture::WriteProject(dir.File("p.ov1"), {{1, 1, "UM"}, {1, 2, "DOIS"}});
    WriteFile(dir.File("file"), "x");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"render", dir.File("p.ov1"), "--number", "1-2", "--png",
                                   dir.File("file/sheets")},
          std::vector<std::string>{"fonts", "--font", "1", "--png", dir.File("file/sheets")}}) {
        SCOPED_TRACE(args[0]);
        const auto result = RunCli(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(Has(result.err, "Unable to write to " + dir.File("file/sheets") + ": ")
                    && Has(result.err, "Not a directory"))
            << result.err;
    }
}

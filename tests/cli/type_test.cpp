/*
 * Exercises the `type` command. It types keys on a matrix of given rows and columns, then prints
 * the label, cursor, beeps, character records, time field, last lit column, content stream and lit
 * rows. A fixture gives each test a temporary folder with its own FONTES17.INI, runs the command
 * there, and picks output lines by prefix. Exit codes are 0 on success, 1 for unreadable or
 * missing content, and 2 for usage errors.
 */
#include <gtest/gtest.h>

#include "importtexts.h"
#include "testsupport.h"

using testsupport::RunCli;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A program folder with a font file of the test's own: 5x5 A (5 wide), B
// and "Ç" (4 wide); 8x7 B and C (8 wide). Missing keys get the defaults.
class TypeCommand : public ::testing::Test {
  protected:
    // Runs before each test. A test may overwrite this file, as the column-ending-in-two test
    // does.
    void SetUp() override
    {
        WriteFile(dir.File("FONTES17.INI"),
                  "[Lumivaria 5x5]\r\n"
                  "65=0111110100101000111100000\r\n"
                  "66=11111101010101000000\r\n"
                  "199=01110100111000100000\r\n"
                  "[Lumivaria 8x7]\r\n"
                  "66=1111111110010001100100011001000110010001100100010110111000000000\r\n"
                  "67=0111111010000001100000011000000110000001100000010100001000000000\r\n");
    }

    testsupport::CliResult Type(std::vector<std::string> args)
    {
        args.insert(args.begin(), "type");
        return RunCli(args, dir.Path());
    }

    // Returns, in order, the lines that start with prefix; rfind from position 0 can only match at
    // the start. A last line without a newline is still read, because end is npos and substr takes
    // the rest.
    std::vector<std::string> Lines(const std::string& text, const std::string& prefix)
    {
        std::vector<std::string> out;
        size_t at = 0;
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            if (line.rfind(prefix, 0) == 0) {
                out.push_back(line);
            }
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return out;
    }

    TempDir dir;
};

TEST_F(TypeCommand, PrintsEverythingTheMatrixKeeps)
{
    // The stream lists all 5 x 6 = 30 cells column by column as row-column-lit, followed by the
    // record. last-lit is 4 because the picture's fifth column is blank.
    const auto r = Type({"--rows", "5", "--cols", "6", "--font", "1", "A"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "label: A\n"
                     "cursor: 6 1\n"
                     "beeps: 0\n"
                     "record: 1 row=1 col=1 width=5 height=5 font=1 time=0 char=A\n"
                     "time-field: font=0 cols=0-0 rows=0-0\n"
                     "last-lit: 4\n"
                     "stream: 1-1-F|2-1-T|3-1-T|4-1-T|5-1-T|1-2-T|2-2-F|3-2-T|4-2-F|5-2-F|"
                     "1-3-T|2-3-F|3-3-T|4-3-F|5-3-F|1-4-F|2-4-T|3-4-T|4-4-T|5-4-T|"
                     "1-5-F|2-5-F|3-5-F|4-5-F|5-5-F|1-6-F|2-6-F|3-6-F|4-6-F|5-6-F(1-1-A-1)\n"
                     ".##...\n"
                     "#..#..\n"
                     "####..\n"
                     "#..#..\n"
                     "#..#..\n");
}

TEST_F(TypeCommand, KeysAndCommands)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> records;
        const char* extra; // a line that must be there
    };
    // Without --font, the records use font 7, 8 columns wide. {Home} sends C to column 1 and
    // pushes A and B right. In the second case, ABCA fill 32 columns, so the last A beeps.
    // Centring AB, 9 columns wide on 96, starts it at (96 - 9) / 2 + 1 = 44. {{ and }} type
    // literal braces.
    const Case cases[] = {
        {{"--rows", "16", "--cols", "32", "AB{Home}C"},
         {"record: 1 row=1 col=1 width=8 height=8 font=7 time=0 char=C",
          "record: 2 row=1 col=9 width=8 height=8 font=7 time=0 char=A",
          "record: 3 row=1 col=17 width=8 height=8 font=7 time=0 char=B"},
         "cursor: 9 1"},
        {{"--rows", "16", "--cols", "32", "ABCAA"},
         {"record: 1 row=1 col=1 width=8 height=8 font=7 time=0 char=A",
          "record: 2 row=1 col=9 width=8 height=8 font=7 time=0 char=B",
          "record: 3 row=1 col=17 width=8 height=8 font=7 time=0 char=C",
          "record: 4 row=1 col=25 width=8 height=8 font=7 time=0 char=A"},
         "beeps: 1"},
        {{"--rows", "16", "--cols", "96", "{Time}"},
         {"record: 1 row=1 col=1 width=8 height=8 font=7 time=1 char=0",
          "record: 2 row=1 col=9 width=8 height=8 font=7 time=1 char=0",
          "record: 3 row=1 col=17 width=2 height=8 font=7 time=1 char=:",
          "record: 4 row=1 col=19 width=8 height=8 font=7 time=1 char=0",
          "record: 5 row=1 col=27 width=8 height=8 font=7 time=1 char=0"},
         "time-field: font=7 cols=1-35 rows=1-8"},
        {{"--rows", "16", "--cols", "96", "--font", "1", "AB", "{AlignCenter}"},
         {"record: 1 row=1 col=44 width=5 height=5 font=1 time=0 char=A",
          "record: 2 row=1 col=49 width=4 height=5 font=1 time=0 char=B"},
         "cursor: 53 1"},
        {{"--rows", "16", "--cols", "96", "--font", "1", "AB{Wider}"},
         {"record: 1 row=1 col=1 width=6 height=5 font=1 time=0 char=A",
          "record: 2 row=1 col=7 width=4 height=5 font=1 time=0 char=B"},
         "label: AB"},
        {{"--rows", "16", "--cols", "32", "--font", "1", "\xC3\x87{{}}{Font:7}B"},
         {"record: 1 row=1 col=1 width=4 height=5 font=1 time=0 char=\xC3\x87",
          "record: 2 row=1 col=5 width=4 height=5 font=1 time=0 char={",
          "record: 3 row=1 col=9 width=4 height=5 font=1 time=0 char=}",
          "record: 4 row=1 col=13 width=8 height=8 font=7 time=0 char=B"},
         "label: \xC3\x87{}B"},
    };
    // Records must match in full and in order, and the extra line must appear exactly once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto r = Type(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Lines(r.out, "record: "), c.records);
        EXPECT_EQ(Lines(r.out, c.extra).size(), 1u) << r.out;
    }
}

// Keys whose result the designer and `type` must agree on, and which the
// sign must be able to show whole.
TEST_F(TypeCommand, KeepsTheTextOnThePanelAsTheDesignerDoes)
{
    std::string rights;
    for (int i = 0; i < 19; ++i) {
        rights += "{Right}";
    }
    struct Case {
        std::vector<std::string> args;
        const char* label;
        const char* beeps;
    };
    const Case cases[] = {
        // A 16-row font on an 8-row panel would lose its bottom half.
        {{"--rows", "8", "--cols", "80", "--font", "13", "AB"}, "label: ", "beeps: 2"},
        // The second line would reach row 17 of 16.
        {{"--rows", "16", "--cols", "128", "AB{Enter}BC"}, "label: AB", "beeps: 2"},
        // With the cursor moved past the text, A would end on column 43 of 40.
        {{"--rows", "8", "--cols", "40", "BC" + rights + "A"}, "label: BC", "beeps: 1"},
        // ABC fills 24 columns: Backspace takes C whatever the cursor did.
        {{"--rows", "8", "--cols", "24", "ABC{Backspace}"}, "label: AB", "beeps: 0"},
        {{"--rows", "8", "--cols", "24", "ABC{End}{Backspace}"}, "label: AB", "beeps: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto r = Type(c.args);
        ASSERT_EQ(r.status, 0) << r.err;
        // Whole lines are compared, so the expected line "label: " means the label is empty.
        EXPECT_EQ(Lines(r.out, "label: "), std::vector<std::string>{c.label});
        EXPECT_EQ(Lines(r.out, "beeps: "), std::vector<std::string>{c.beeps});
    }
}

TEST_F(TypeCommand, AColumnEndingInTwoStillTakesItsColumn)
{
    WriteFile(dir.File("FONTES17.INI"), "[Lumivaria 5x5]\r\n65=11111010020010000000\r\n"
                                        "66=11111101010101000000\r\n");
    const auto r = Type({"--rows", "5", "--cols", "20", "--font", "1", "AB"});
    ASSERT_EQ(r.status, 0) << r.err;
    // A gets a 4-column record and B starts on column 5, so the column holding the 2 still counts
    // toward A's width.
    EXPECT_EQ(
        Lines(r.out, "record: "),
        (std::vector<std::string>{"record: 1 row=1 col=1 width=4 height=5 font=1 time=0 char=A",
                                  "record: 2 row=1 col=5 width=4 height=5 font=1 time=0 char=B"}));
    EXPECT_EQ(Lines(r.out, "label: "), std::vector<std::string>{"label: AB"});

    // The font picture draws the third column over the second, as typed.
    const auto shown = RunCli({"fonts", "--font", "1", "A"}, dir.Path());
    EXPECT_NE(shown.out.find("65 A  advance 4\n  #..\n  #..\n  ##.\n  #..\n  #..\n"),
              std::string::npos)
        << shown.out;
}

TEST_F(TypeCommand, NamesCharactersWindows1252Lacks)
{
    // The literal is split so that C is not taken as another hex digit of the \x86 escape.
    const auto r = Type({"--rows", "8", "--cols", "40",
                         "B\xE2\x86\x92"
                         "C"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out, "label: "), std::vector<std::string>{"label: BC"});
    // The character is dropped with a warning: the status stays 0 and the label closes up to BC.
    EXPECT_EQ(r.err, "letreiro-cli type: \xE2\x86\x92 (U+2192) has no Windows-1252 code; it is "
                     "left out\n");
}

TEST_F(TypeCommand, ScrollingPrintsTheWholeText)
{
    // B, C and B are each 8 wide, so the text spans 24 columns on a 16-column panel.
    const auto r = Type({"--rows", "8", "--cols", "16", "--scroll", "BCB"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = Lines(r.out, "#");
    ASSERT_FALSE(rows.empty());
    // As far as the stream goes: the highest cell made less one. Between
    // keys the cursor timer draws the cursor on column 25, after the last
    // B, as the designer's does, so the stream keeps B's spacing column.
    EXPECT_EQ(rows[0], "######...#####..######..");
    EXPECT_EQ(Lines(r.out, "beeps: 0").size(), 1u);
}

TEST_F(TypeCommand, LoadsAContentText)
{
    const auto first = Type({"--rows", "16", "--cols", "32", "AB"});
    ASSERT_EQ(first.status, 0) << first.err;
    // substr(8) drops the "stream: " prefix, leaving the exact text that --load reads.
    const std::string stream = Lines(first.out, "stream: ")[0].substr(8);
    WriteFile(dir.File("content.txt"), stream);

    const auto r = Type({"--rows", "16", "--cols", "32", "--load", dir.File("content.txt"), "C"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out, "label: ")[0], "label: ABC");
    // The cursor ends on 25, after three 8-wide characters, so C went after the loaded AB.
    EXPECT_EQ(Lines(r.out, "cursor: ")[0], "cursor: 25 1");

    // The x is the ninth character and lies in the second cell.
    WriteFile(dir.File("bad.txt"), "1-1-T|1-x-T");
    const auto bad = Type({"--rows", "16", "--cols", "32", "--load", dir.File("bad.txt")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find(importtexts::Said(
                  "CONTEUDO_NAO_E_DIGITO",
                  {platform::Cp1252Text("\"x\""), platform::UserText("CONTEUDO_COLUNA"), 2, 9})),
              std::string::npos)
        << bad.err;
    // A content error leaves stdout empty.
    EXPECT_EQ(bad.out, "");

    const auto missing = Type({"--rows", "16", "--cols", "32", "--load", dir.File("none.txt")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos);
}

TEST_F(TypeCommand, BadArgumentsAreUsageErrors)
{
    // Covers a missing size, a size that is not a number, font 16, division 33 on 32 columns,
    // --colour, an unknown key name, unbalanced braces, and a non-numeric font in a key command.
    const std::vector<std::vector<std::string>> cases = {
        {"--cols", "32", "A"},
        {"--rows", "16", "A"},
        {"--rows", "x", "--cols", "32"},
        {"--rows", "16", "--cols", "32", "--font", "16"},
        {"--rows", "16", "--cols", "32", "--division", "33"},
        {"--rows", "16", "--cols", "32", "--colour", "1"},
        {"--rows", "16", "--cols", "32", "{Foo}"},
        {"--rows", "16", "--cols", "32", "A{Home"},
        {"--rows", "16", "--cols", "32", "A}"},
        {"--rows", "16", "--cols", "32", "{Font:x}"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        const auto r = Type(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // Each usage error must write exactly one line to stderr.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

} // namespace

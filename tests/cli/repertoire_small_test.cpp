#include <gtest/gtest.h>

#include <sstream>

#include "testsupport.h"

using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// The lit cells of a 5-row matrix, 8 columns wide, after typing one
// character in Lumivaria 5x5 in a fresh program folder (the font file is
// written from the built-in tables).
std::vector<std::string> Typed5x5(const std::string& utf8)
{
    TempDir dir;
    const auto r = RunCli({"type", "--rows", "5", "--cols", "8", "--font", "1", utf8}, dir.Path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("beeps: 0\n"), std::string::npos) << utf8 << " was not typed";
    std::vector<std::string> rows;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && (line[0] == '#' || line[0] == '.'))
            rows.push_back(line);
    }
    return rows;
}

} // namespace

// The smallest font has no rows above its capitals nor below its baseline:
// accents sit on a shorter letter, the comma's tail stays on the last row.
TEST(SmallFontRepertoire, TellingCharactersAreDrawnAsPictured)
{
    struct Case {
        const char* character;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"\xC3\x9A", // U with acute
         {"..#.....", "#..#....", "#..#....", "#..#....", ".##....."}},
        {"\xC3\xB1", // n with tilde
         {"####....", "........", "###.....", "#..#....", "#..#...."}},
        {",", {"........", "........", "........", ".#......", "#......."}},
        {"\xC2\xBA", // masculine ordinal: a raised small o
         {".##.....", "#..#....", ".##.....", "........", "........"}},
        {"\xE2\x82\xAC", // euro sign with its two bars
         {"..###...", "####....", ".#......", "####....", "..###..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        EXPECT_EQ(Typed5x5(c.character), c.rows);
    }
}

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testsupport.h"

using testsupport::RunCli;
using testsupport::TempDir;

namespace {

// The last `rows` lines of the typing output: the matrix as it is lit.
std::vector<std::string> LitRows(const std::string& out, int rows)
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    if (static_cast<int>(lines.size()) < rows) {
        return lines;
    }
    return std::vector<std::string>(lines.end() - rows, lines.end());
}

// Letters and signs of place names typed in the tallest font with the
// default font file: each comes out whole, the accent above a shortened
// capital, the cedilla in the descender rows below the c, the comma's tail
// under its head.
TEST(TallFontRepertoire, PlaceNameCharactersLightTheirPictures)
{
    struct Case {
        const char* text; // UTF-8, as a user types it
        const char* cols; // the glyph's advance width
        std::vector<std::string> picture;
    };
    const Case cases[] = {
        {"\xC3\x9A",
         "8", // Ú
         {"...##...", "..##....", "........", "##...##.", "##...##.", "##...##.", "##...##.",
          "##...##.", "##...##.", "##...##.", "##...##.", "##...##.", "##...##.", "###.###.",
          ".#####..", "..###..."}},
        {"\xC3\xA7",
         "8", // ç
         {"........", "........", "........", "........", "........", ".#####..", "#######.",
          "##...##.", "##......", "##...##.", "#######.", ".#####..", "...##...", "....##..",
          "....##..", "..###..."}},
        {"\xC3\xB1",
         "8", // ñ
         {"........", "........", ".##..##.", "##.##...", "........", "######..", "#######.",
          "##...##.", "##...##.", "##...##.", "##...##.", "##...##.", "##...##.", "##...##.",
          "##...##.", "##...##."}},
        {",",
         "3",
         {"...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "##.",
          "##.", ".#.", "#.."}},
        {"\xC2\xBA",
         "7", // º
         {".####..", "##..##.", "##..##.", "##..##.", ".####..", ".......", "######.", ".......",
          ".......", ".......", ".......", ".......", ".......", ".......", ".......", "......."}},
        {"\xE2\x82\xAC",
         "9", // €
         {"...####..", "..######.", ".###..##.", ".##......", ".##......", "######...", "######...",
          ".##......", ".##......", "######...", "######...", ".##......", ".##......", ".###..##.",
          "..######.", "...####.."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TempDir dir;
        const auto r =
            RunCli({"type", "--rows", "16", "--cols", c.cols, "--font", "13", c.text}, dir.Path());
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("beeps: 0\n"), std::string::npos) << r.out;
        EXPECT_EQ(LitRows(r.out, 16), c.picture);
    }
}

} // namespace

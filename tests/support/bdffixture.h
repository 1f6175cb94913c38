#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Small BDF font files written by the tests, glyph by glyph.
namespace testsupport {

struct BdfGlyph {
    int code; // Unicode code point (or the file's own number)
    int advance;
    int left;                      // column of the bitmap's first pixel from the pen
    int bottom;                    // row of its last pixel from the baseline (-1: one below)
    std::vector<std::string> rows; // '#' lit, top row first
};

// A one-size BDF of the family "Tiny": `ascent` rows above the baseline and `descent` below,
// characters numbered in `registry`-`encoding` ("ISO10646"-"1": Unicode).
inline std::string Bdf(const std::vector<BdfGlyph>& glyphs, int ascent, int descent,
                       const std::string& registry = "ISO10646", const std::string& encoding = "1")
{
    const int size = ascent + descent;
    std::string out = "STARTFONT 2.1\n"
                      "FONT -test-tiny-medium-r-normal--"
                      + std::to_string(size) + "-" + std::to_string(size * 10) + "-75-75-c-50-"
                      + registry + "-" + encoding + "\n" + "SIZE " + std::to_string(size)
                      + " 75 75\n" + "FONTBOUNDINGBOX 8 " + std::to_string(size) + " 0 -"
                      + std::to_string(descent)
                      + "\nSTARTPROPERTIES 5\nFAMILY_NAME \"Tiny\"\nFONT_ASCENT "
                      + std::to_string(ascent) + "\nFONT_DESCENT " + std::to_string(descent)
                      + "\nCHARSET_REGISTRY \"" + registry + "\"\nCHARSET_ENCODING \"" + encoding
                      + "\"\nENDPROPERTIES\n" + "CHARS " + std::to_string(glyphs.size()) + "\n";
    for (const auto& glyph : glyphs) {
        const size_t width = glyph.rows.empty() ? 0 : glyph.rows.front().size();
        out += "STARTCHAR u" + std::to_string(glyph.code) + "\nENCODING "
               + std::to_string(glyph.code) + "\nSWIDTH 500 0\nDWIDTH "
               + std::to_string(glyph.advance) + " 0\nBBX " + std::to_string(width) + " "
               + std::to_string(glyph.rows.size()) + " " + std::to_string(glyph.left) + " "
               + std::to_string(glyph.bottom) + "\nBITMAP\n";
        for (const auto& row : glyph.rows) {
            std::string line;
            for (size_t start = 0; start < row.size(); start += 8) {
                unsigned byte = 0;
                for (size_t bit = 0; bit < 8; ++bit) {
                    byte = byte << 1 | (start + bit < row.size() && row[start + bit] == '#');
                }
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02X", byte);
                line += hex;
            }
            out += line + "\n";
        }
        out += "ENDCHAR\n";
    }
    return out + "ENDFONT\n";
}

} // namespace testsupport

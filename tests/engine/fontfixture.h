#pragma once

#include <string>
#include <vector>

#include "tipofonte.h"

// A font file of the test's own, written into the program folder before the
// first matrix fills in the defaults around it, so the tests do not depend
// on the design of the built-in glyphs.
struct FixtureFont {
    TTipoFonte font;
    const char* art; // glyph pictures, as the built-in tables are drawn
};

void WriteFontFixture(const std::vector<FixtureFont>& fonts);

// Glyphs used across the engine tests:
//   5x5: B, C, "-", "(", ")", "|" and the quote, 4 columns wide (A stays
//        the built-in one, 5 wide);
//   8x7: B and C 8 wide (A, 0, ":" and space stay built in).
void WriteStandardFixture();

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tipofonte.h"

// The built-in glyphs are drawn as pictures in the source, one block per
// character:
//
//   65 A
//   .##..
//   #..#.
//   ####.
//   #..#.
//   #..#.
//
// The header line holds the decimal Windows-1252 code, then anything for the
// reader (the character itself), and an optional "+N": N dark characters
// after the last complete column (the loose characters of the wider spaces).
// Then one line per row, top row first, '#' lit and '.' dark; every row of a
// block has the same length, the glyph's advance width, and the rightmost
// column is the blank spacing column. Blank lines between blocks are ignored.

struct DefaultGlyph {
    int code = 0;
    std::string glyph; // '0'/'1' glyph string, column by column
};

// Parses a font picture. Throws std::logic_error naming the block when a
// picture is malformed (a built-in table is a program error, not user input).
std::vector<DefaultGlyph> ParseGlyphArt(std::string_view art, int height);

// Where each column of a glyph string is drawn, counted from its first LED
// column: the next one, except after a complete column ending in '2', which
// the following column is drawn over. The incomplete last column counts too.
std::vector<int> GlyphColumnOffsets(std::string_view glyph, int height);

// Draws a glyph string back as picture rows ('#'/'.') as the matrix shows
// it, for listings and tests: each column where GlyphColumnOffsets puts it,
// a later column over an earlier one; an incomplete last column is drawn as
// far as it goes, with ' ' below it where nothing else was drawn.
std::vector<std::string> GlyphToRows(std::string_view glyph, int height);

// The built-in table of a font, in the order it is written to the font file.
// Fonts 14 and 15 repeat the tables of 11 and 12; 0 has none.
const std::vector<DefaultGlyph>& DefaultGlyphs(TTipoFonte font);

// The picture source of one of the fonts 1..13 (defined in fonts/).
std::string_view DefaultFontArt(TTipoFonte font);

// The glyphs a font gained beyond its first table (defined in fonts/): they
// follow that table in the font file, and a code already in it is skipped.
std::string_view DefaultFontRepertoireArt(TTipoFonte font);

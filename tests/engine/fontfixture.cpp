/*
 * Builds a font file from glyph pictures and writes it over the program folder's font file. Each
 * fixture font becomes a section under the name the engine gives it. Its art is parsed at the
 * font's height into lines of the form code=column-string, each ending in CRLF.
 * WriteStandardFixture supplies the art that the engine tests share.
 */
#include "fontfixture.h"

#include "flexled.h"
#include "glyphart.h"
#include "testsupport.h"

void WriteFontFixture(const std::vector<FixtureFont>& fonts)
{
    std::string ini;
    for (const auto& f : fonts) {
        std::string name;
        int height = 0;
        TFlexLed::NomeFonte(f.font, name);
        TFlexLed::AlturaFonte(f.font, height);
        ini += "[" + name + "]\r\n";
        for (const auto& glyph : ParseGlyphArt(f.art, height)) {
            ini += std::to_string(glyph.code) + "=" + glyph.glyph + "\r\n";
        }
    }
    testsupport::WriteFile(TFlexLed::CaminhoFontes(), ini);
}

void WriteStandardFixture()
{
    WriteFontFixture({
        {tfLumivaria5x5, R"(
66 B
###.
#.#.
###.
#.#.
###.

67 C
###.
#...
#...
#...
###.

45 -
....
....
###.
....
....

40 (
.##.
#...
#...
#...
.##.

41 )
##..
..#.
..#.
..#.
##..

124 |
.#..
.#..
.#..
.#..
.#..

34 "
#.#.
#.#.
....
....
....)"},
        {tfLumivaria8x7, R"(
66 B
######..
#.....#.
#.....#.
######..
#.....#.
#.....#.
#.....#.
######..

67 C
.#####..
#.....#.
#.......
#.......
#.......
#.......
#.....#.
.#####..
)"},
    });
}

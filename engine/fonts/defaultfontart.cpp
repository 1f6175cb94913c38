/*
 * Maps each built-in font to the picture source of its first table and to the source of the glyphs
 * it gained beyond it, each defined in its own file under fonts/. DefaultGlyphs parses the first
 * source and then the second at the font's height. Any font without a case gets an empty view, and
 * ParseGlyphArt reads an empty view as a table with no glyphs.
 */
#include "defaultfontart.h"
#include "glyphart.h"

std::string_view DefaultFontArt(TTipoFonte font)
{
    switch (font) {
    case tfLumivaria5x5:
        return Lumivaria5x5Art();
    case tfLumivaria6x5:
        return Lumivaria6x5Art();
    case tfLumivaria6x6:
        return Lumivaria6x6Art();
    case tfLumivaria8x4:
        return Lumivaria8x4Art();
    case tfLumivaria8x5:
        return Lumivaria8x5Art();
    case tfLumivaria8x6:
        return Lumivaria8x6Art();
    case tfLumivaria8x7:
        return Lumivaria8x7Art();
    case tfLumivaria11x6:
        return Lumivaria11x6Art();
    case tfLumivaria11x8:
        return Lumivaria11x8Art();
    case tfLumivaria13x7:
        return Lumivaria13x7Art();
    case tfLumivaria13x8:
        return Lumivaria13x8Art();
    case tfLumivaria13x9:
        return Lumivaria13x9Art();
    case tfLumivaria16x7:
        return Lumivaria16x7Art();
    // A font not listed here gets an empty view rather than an error, so DefaultGlyphs gives it an
    // empty table.
    default:
        return {};
    }
}

// DefaultGlyphs reads this source after the first table and drops each code the first table
// already holds, so a glyph drawn here for such a code never replaces the first one.
std::string_view DefaultFontRepertoireArt(TTipoFonte font)
{
    switch (font) {
    case tfLumivaria5x5:
        return Lumivaria5x5RepertoireArt();
    case tfLumivaria6x5:
        return Lumivaria6x5RepertoireArt();
    case tfLumivaria6x6:
        return Lumivaria6x6RepertoireArt();
    case tfLumivaria8x4:
        return Lumivaria8x4RepertoireArt();
    case tfLumivaria8x5:
        return Lumivaria8x5RepertoireArt();
    case tfLumivaria8x6:
        return Lumivaria8x6RepertoireArt();
    case tfLumivaria8x7:
        return Lumivaria8x7RepertoireArt();
    case tfLumivaria11x6:
        return Lumivaria11x6RepertoireArt();
    case tfLumivaria11x8:
        return Lumivaria11x8RepertoireArt();
    case tfLumivaria13x7:
        return Lumivaria13x7RepertoireArt();
    case tfLumivaria13x8:
        return Lumivaria13x8RepertoireArt();
    case tfLumivaria13x9:
        return Lumivaria13x9RepertoireArt();
    case tfLumivaria16x7:
        return Lumivaria16x7RepertoireArt();
    // Same cases as DefaultFontArt, so a font has either both sources or neither.
    default:
        return {};
    }
}

#pragma once

#include <array>
#include <string>
#include <vector>

#include "tipofonte.h"

// What the check needs of the glyphs of the font file, looked up once per
// font and character however many texts use them.
class GlyphMetrics final {
  public:
    struct Glyph {
        bool looked = false;
        bool present = false;
        // LED columns from the glyph's first to its last lit one, as the
        // matrix draws it (a column ending in '2' is drawn over by the
        // next); 0 for a glyph with nothing lit, such as the space.
        int litColumns = 0;
        // Columns the glyph moves the next one on, its blank ones included.
        int advance = 0;
        // Its complete columns as the matrix draws them, '#' lit and '.'
        // dark, top row first (GlyphToRows): what typing it leaves.
        std::vector<std::string> drawn;
    };

    // The font file is completed with the built-in glyphs first, as every
    // command that reads glyphs completes it.
    GlyphMetrics();

    const Glyph& Of(TTipoFonte font, unsigned char character);
    // Rows of the font; 0 for no font.
    int Height(TTipoFonte font) const noexcept;
    // "Lumivaria 8x7"; empty for no font.
    const std::string& Name(TTipoFonte font) const noexcept;

  private:
    static constexpr int kFonts = kUltimaFonteUsavel + 1;
    std::array<std::array<Glyph, 256>, kFonts> mGlyphs{};
    std::array<int, kFonts> mHeights{};
    std::array<std::string, kFonts> mNames;
};

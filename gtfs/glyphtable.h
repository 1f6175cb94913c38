#pragma once

#include <array>
#include <string>
#include <string_view>

#include "plainform.h"
#include "tipofonte.h"

namespace gtfs {

// Which characters each font has and how wide they are, read from the font
// file once for one import, so that choosing fonts for thousands of texts
// does not look every character up again.
class GlyphTable final {
  public:
    GlyphTable();

    bool Has(int font, unsigned char character) const noexcept;
    // Advance width in columns; 0 for a character without a glyph.
    int Width(int font, unsigned char character) const noexcept;
    // Columns the text takes in the font, its characters without a glyph left out.
    int Width(int font, std::string_view text) const noexcept;
    // What the font shows for the character: itself, its plain form, or
    // nothing.
    TypedForm Form(int font, unsigned char character) const;
    // The characters of the text the font shows neither as themselves nor
    // as their plain form, each once, in the order they come.
    std::string Missing(int font, std::string_view text) const;
    // The characters of the text the font shows as their plain form, each
    // once, in the order they come.
    std::string Plain(int font, std::string_view text) const;
    // The text as the font can show it: characters without a glyph typed as
    // their plain form or left out, and the blanks left beside each other
    // run into one.
    std::string Typeable(int font, std::string_view text) const;

  private:
    // The characters of the text the font shows as `choice`, each once.
    std::string CharactersTyped(int font, std::string_view text, GlyphChoice choice) const;

    struct Glyph {
        bool found = false;
        int width = 0;
    };
    std::array<std::array<Glyph, 256>, kUltimaFonteUsavel + 1> mGlyphs{};
};

} // namespace gtfs

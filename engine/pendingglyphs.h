#pragma once

#include <string>
#include <unordered_map>

#include "tipofonte.h"

// Glyphs drawn but not yet saved to the font file. While one of these lives,
// looking up a glyph it holds answers with it instead of the file, so the
// font editor can type its preview through the matrix as a panel would; a
// blank glyph counts as no glyph, as in the file. They nest: the latest
// wins, and the one before comes back when it goes.
class PendingGlyphs final {
  public:
    // Keys are font × 256 + character code, as TFlexLed::LerGlifos takes them.
    explicit PendingGlyphs(const std::unordered_map<int, std::string>& glyphs) noexcept;
    ~PendingGlyphs();
    PendingGlyphs(const PendingGlyphs&) = delete;
    PendingGlyphs& operator=(const PendingGlyphs&) = delete;

    // The pending glyph of (font, character) while one is in place.
    static const std::string* Find(TTipoFonte font, unsigned char character) noexcept;

  private:
    const std::unordered_map<int, std::string>& mGlyphs;
    const PendingGlyphs* mOuter;
};

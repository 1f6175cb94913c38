/*
 * Caches, for each usable font and byte, whether the font file has that glyph and how it draws. It
 * also keeps each font's height and name, read once at construction. Of fills a cache entry on the
 * first request and returns the same entry afterwards. A font outside 1..kUltimaFonteUsavel gets a
 * shared empty glyph, height 0 and an empty name.
 */
#include "glyphmetrics.h"

#include <algorithm>

#include "flexled.h"
#include "glyphart.h"

namespace {

bool Usable(TTipoFonte font) noexcept
{
    return font >= 1 && font <= kUltimaFonteUsavel;
}

} // namespace

GlyphMetrics::GlyphMetrics()
{
    TFlexLed::GravarFontesPadrao();
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        const auto font = static_cast<TTipoFonte>(f);
        TFlexLed::AlturaFonte(font, mHeights[static_cast<std::size_t>(f)]);
        TFlexLed::NomeFonte(font, mNames[static_cast<std::size_t>(f)]);
    }
}

const GlyphMetrics::Glyph& GlyphMetrics::Of(TTipoFonte font, unsigned char character)
{
    static const Glyph none{true, false, 0, 0, {}};
    if (!Usable(font)) {
        return none;
    }
    Glyph& glyph = mGlyphs[font][character];
    if (glyph.looked) {
        return glyph;
    }
    // The entry is marked looked before the glyph is read, so an absent glyph is cached too and
    // LerGlifo runs once per font and character.
    glyph.looked = true;
    std::string art;
    glyph.present = TFlexLed::LerGlifo(font, character, art);
    const int height = Height(font);
    if (glyph.present && height > 0) {
        glyph.advance = TFlexLed::ColunasGlifo(art, height);
        // The characters of an incomplete last column are drawn over by
        // the next glyph typed: only the complete ones are the glyph's own.
        glyph.drawn = GlyphToRows(
            std::string_view(art).substr(0, static_cast<std::size_t>(glyph.advance) * height),
            height);
        // litColumns is one past the highest offset of any column holding a '1'. For example,
        // offsets {0, 1, 2} with lit cells only in columns 0 and 2 give 3. Cells are taken h
        // characters per column, the same layout as the advance slice above.
        const auto offsets = GlyphColumnOffsets(art, height);
        const auto h = static_cast<std::size_t>(height);
        for (std::size_t column = 0; column < offsets.size(); ++column) {
            const std::string_view cells = std::string_view(art).substr(column * h, h);
            if (cells.find('1') != std::string_view::npos) {
                glyph.litColumns = std::max(glyph.litColumns, offsets[column] + 1);
            }
        }
    }
    return glyph;
}

int GlyphMetrics::Height(TTipoFonte font) const noexcept
{
    return Usable(font) ? mHeights[font] : 0;
}

const std::string& GlyphMetrics::Name(TTipoFonte font) const noexcept
{
    // The constructor never fills index 0, so an unusable font gets its default empty string.
    return mNames[Usable(font) ? font : 0];
}

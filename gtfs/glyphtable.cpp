/*
 * Builds, once per table, a lookup of which characters each usable font has and how many columns
 * each takes, by reading every glyph from the font file. Width and form questions are then
 * answered from it. The form of a character comes from FormInFont, with the table's own Has as the
 * test, so Missing, Plain and Typeable all agree with that lookup.
 */
#include "glyphtable.h"

#include "flexled.h"

namespace gtfs {

GlyphTable::GlyphTable()
{
    // A matrix would write the default glyphs at its creation; the table
    // must see the same file the matrices will type from.
    TFlexLed::GravarFontesPadrao();
    // Fonts are numbered from 1, so slot 0 of the outer array and character 0 of each font stay
    // not found, with width 0.
    for (int font = 1; font <= kUltimaFonteUsavel; ++font) {
        int height = 0;
        TFlexLed::AlturaFonte(static_cast<TTipoFonte>(font), height);
        for (int c = 1; c < 256; ++c) {
            std::string glyph;
            Glyph& entry = mGlyphs[static_cast<std::size_t>(font)][static_cast<std::size_t>(c)];
            entry.found = TFlexLed::LerGlifo(static_cast<TTipoFonte>(font),
                                             static_cast<unsigned char>(c), glyph);
            entry.width = entry.found ? TFlexLed::ColunasGlifo(glyph, height) : 0;
        }
    }
}

bool GlyphTable::Has(int font, unsigned char character) const noexcept
{
    // Out-of-range fonts, including 0, have no glyphs, which makes every width 0 for them.
    return font >= 1 && font <= kUltimaFonteUsavel
           && mGlyphs[static_cast<std::size_t>(font)][character].found;
}

int GlyphTable::Width(int font, unsigned char character) const noexcept
{
    return Has(font, character) ? mGlyphs[static_cast<std::size_t>(font)][character].width : 0;
}

int GlyphTable::Width(int font, std::string_view text) const noexcept
{
    int width = 0;
    for (char c : text) {
        width += Width(font, static_cast<unsigned char>(c));
    }
    return width;
}

TypedForm GlyphTable::Form(int font, unsigned char character) const
{
    return FormInFont(character, [this, font](unsigned char c) { return Has(font, c); });
}

std::string GlyphTable::Missing(int font, std::string_view text) const
{
    return CharactersTyped(font, text, GlyphChoice::LeftOut);
}

std::string GlyphTable::Plain(int font, std::string_view text) const
{
    return CharactersTyped(font, text, GlyphChoice::Plain);
}

std::string GlyphTable::CharactersTyped(int font, std::string_view text, GlyphChoice choice) const
{
    std::string found;
    for (char c : text) {
        if (found.find(c) == std::string::npos
            && Form(font, static_cast<unsigned char>(c)).choice == choice) {
            found += c;
        }
    }
    return found;
}

std::string GlyphTable::Typeable(int font, std::string_view text) const
{
    std::string typeable;
    for (char original : text) {
        for (char c : Form(font, static_cast<unsigned char>(original)).text) {
            // Example: " a  b " becomes "a b". A blank is dropped at the start and after another
            // blank, and trailing blanks are popped below; a form of several characters is copied
            // whole.
            const bool blankAfterBlank = c == ' ' && (typeable.empty() || typeable.back() == ' ');
            if (!blankAfterBlank) {
                typeable += c;
            }
        }
    }
    while (!typeable.empty() && typeable.back() == ' ') {
        typeable.pop_back();
    }
    return typeable;
}

} // namespace gtfs

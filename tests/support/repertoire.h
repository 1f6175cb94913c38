#pragma once

#include <string>
#include <vector>

#include "flexled.h"
#include "glyphart.h"

// What every built-in font draws: the printable Windows-1252 characters,
// 0x20 to 0x7E and 0x80 to 0xFF, less the five codes the code page leaves
// unassigned and the soft hyphen, which draws as nothing.
inline std::vector<unsigned char> RepertoireCodes()
{
    std::vector<unsigned char> codes;
    for (int c = 0x20; c <= 0xFF; ++c) {
        const bool unassigned = c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
        if (c != 0x7F && c != 0xAD && !unassigned) {
            codes.push_back(static_cast<unsigned char>(c));
        }
    }
    return codes;
}

// The fonts whose added glyphs are not drawn yet (an empty second table):
// the tests of the whole repertoire wait for them.
inline std::vector<TTipoFonte> FontsAwaitingRepertoire()
{
    std::vector<TTipoFonte> waiting;
    for (int f = 1; f <= kUltimaFonteUsavel; ++f) {
        const auto font = static_cast<TTipoFonte>(f);
        int height = 0;
        TFlexLed::AlturaFonte(font, height);
        if (ParseGlyphArt(DefaultFontRepertoireArt(font), height).empty()) {
            waiting.push_back(font);
        }
    }
    return waiting;
}

inline std::string FontNames(const std::vector<TTipoFonte>& fonts)
{
    std::string names;
    for (TTipoFonte f : fonts) {
        std::string name;
        TFlexLed::NomeFonte(f, name);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

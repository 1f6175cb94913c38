#pragma once

#include <cstdint>

// The glyph fonts, named by height by nominal width in LEDs. 0, 14 and 15
// carry no section, code or size: nothing can be typed in them.
enum TTipoFonte : std::uint8_t {
    tfNenhum,
    tfLumivaria5x5,
    tfLumivaria6x5,
    tfLumivaria6x6,
    tfLumivaria8x4,
    tfLumivaria8x5,
    tfLumivaria8x6,
    tfLumivaria8x7,
    tfLumivaria11x6,
    tfLumivaria11x8,
    tfLumivaria13x7,
    tfLumivaria13x8,
    tfLumivaria13x9,
    tfLumivaria16x7,
    tfLumivaria16x8,
    tfLumivaria16x9,
};

constexpr int kUltimaFonte = 15;       // highest enumeration value
constexpr int kUltimaFonteUsavel = 13; // the user picks among 1..13

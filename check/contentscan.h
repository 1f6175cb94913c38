#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tipofonte.h"
#include "usertext.h"

class ContentBits;

// What the check needs of one content stream, read in one pass.
struct ScannedCharacter {
    int row;
    int column;
    unsigned char character; // Windows-1252
    TTipoFonte font;         // tfNenhum for a code that is no font
    bool departureTime;
};

struct ContentScan {
    bool anyLit = false;
    int lastLitColumn = 0;
    std::vector<ScannedCharacter> characters;
    // Why the text cannot be read on (the matrix stops there); none when
    // it reads to its end.
    std::optional<platform::TextArgument> error;

    // Reads `text` into this scan, replacing what it held; the character
    // list keeps its room from one text to the next. With `bits`, the LED
    // bits of the text are added to them too, as ContentBits::Add adds
    // them, with no second reading of its plain records.
    void Read(std::string_view text, ContentBits* bits = nullptr);
};

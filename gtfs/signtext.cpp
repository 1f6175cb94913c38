/*
 * Converts a UTF-8 feed value to Windows-1252 one character at a time, keeping each character the
 * code page has and recording each other one as "U+XXXX" in outside.
 */
#include "signtext.h"

#include <cstdio>

#include "cp1252.h"

namespace gtfs {

SignText MakeSignText(const std::string& utf8, FeedOrigin origin)
{
    SignText sign;
    sign.origin = std::move(origin);
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string character = utf8.substr(i, length);
        i += length;
        // Values are checked to be UTF-8 when the feed is read.
        const std::string converted = platform::Utf8ToCp1252(character, '\0');
        if (converted.size() == 1 && converted[0] != '\0') {
            sign.text += converted;
            continue;
        }
        // The lead byte keeps its 7 - length low bits: for E2 86 92 that is 2, then 0x86, then
        // 0x2192, giving "U+2192".
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < character.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
        }
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
        sign.outside.push_back(name);
    }
    return sign;
}

} // namespace gtfs

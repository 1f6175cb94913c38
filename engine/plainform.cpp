#include "plainform.h"

#include <array>

namespace {

// 0x80 to 0xFF; ASCII below needs no plain form. Written as bytes so that
// the table reads the same whatever the source file's encoding is taken to be.
constexpr std::array<const char*, 128> kPlainForms = {
    // 0x80 € (0x81 unassigned) ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ (0x8D) Ž (0x8F)
    "EUR",
    "",
    ",",
    "f",
    "\"",
    "...",
    "+",
    "+",
    "^",
    "%",
    "S",
    "<",
    "OE",
    "",
    "Z",
    "",
    // 0x90 (unassigned) ‘ ’ “ ” • – — ˜ ™ š › œ (0x9D) ž Ÿ
    "",
    "'",
    "'",
    "\"",
    "\"",
    "-",
    "-",
    "-",
    "~",
    "TM",
    "s",
    ">",
    "oe",
    "",
    "z",
    "Y",
    // 0xA0 no-break space ¡ ¢ £ ¤ ¥ ¦ § ¨ © ª « ¬ soft hyphen ® ¯
    " ",
    "!",
    "c",
    "GBP",
    "",
    "JPY",
    "|",
    "S",
    "\"",
    "(C)",
    "a",
    "\"",
    "-",
    "",
    "(R)",
    "-",
    // 0xB0 ° ± ² ³ ´ µ ¶ · ¸ ¹ º » ¼ ½ ¾ ¿
    "o",
    "+-",
    "2",
    "3",
    "'",
    "u",
    "",
    ".",
    ",",
    "1",
    "o",
    "\"",
    "1/4",
    "1/2",
    "3/4",
    "?",
    // 0xC0 À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "A",
    "A",
    "A",
    "A",
    "A",
    "A",
    "AE",
    "C",
    "E",
    "E",
    "E",
    "E",
    "I",
    "I",
    "I",
    "I",
    // 0xD0 Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "D",
    "N",
    "O",
    "O",
    "O",
    "O",
    "O",
    "x",
    "O",
    "U",
    "U",
    "U",
    "U",
    "Y",
    "TH",
    "ss",
    // 0xE0 à á â ã ä å æ ç è é ê ë ì í î ï
    "a",
    "a",
    "a",
    "a",
    "a",
    "a",
    "ae",
    "c",
    "e",
    "e",
    "e",
    "e",
    "i",
    "i",
    "i",
    "i",
    // 0xF0 ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "d",
    "n",
    "o",
    "o",
    "o",
    "o",
    "o",
    "/",
    "o",
    "u",
    "u",
    "u",
    "u",
    "y",
    "th",
    "y",
};

} // namespace

std::string_view PlainForm(unsigned char code) noexcept
{
    return code < 0x80 ? std::string_view() : std::string_view(kPlainForms[code - 0x80]);
}

TypedForm FormInFont(unsigned char code, const std::function<bool(unsigned char)>& hasGlyph)
{
    if (code == kSoftHyphen) {
        return {GlyphChoice::Nothing, {}};
    }
    if (hasGlyph(code)) {
        return {GlyphChoice::Own, std::string(1, static_cast<char>(code))};
    }
    const std::string_view plain = PlainForm(code);
    if (plain.empty()) {
        return {GlyphChoice::LeftOut, {}};
    }
    for (char c : plain) {
        if (!hasGlyph(static_cast<unsigned char>(c))) {
            return {GlyphChoice::LeftOut, {}};
        }
    }
    return {GlyphChoice::Plain, std::string(plain)};
}

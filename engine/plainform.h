#pragma once

#include <functional>
#include <string>
#include <string_view>

// The soft hyphen only marks where a word may break: a sign draws nothing
// for it, so typing it does nothing at all.
inline constexpr unsigned char kSoftHyphen = 0xAD;

// The plain form of a Windows-1252 character, in Windows-1252: the letter
// without its accent (ú u, Ñ N, ç c, ß ss), ª a, º and ° o, typographic
// quotes and dashes as ' " -, … as ..., € as EUR. Empty for the characters
// that have none: ASCII, which is plain already, the controls, the soft
// hyphen, and the few signs no plain text stands for.
std::string_view PlainForm(unsigned char code) noexcept;

// What batch typing puts on a sign for one character in a font.
enum class GlyphChoice {
    Own,     // the font draws the character
    Plain,   // the font lacks it but draws every letter of its plain form
    LeftOut, // neither: nothing goes on the sign, and the user must hear of it
    Nothing, // the soft hyphen, which draws as nothing
};

struct TypedForm {
    GlyphChoice choice;
    std::string text; // what is typed: the character, its plain form or nothing
};

// The form of `code` a font with the glyphs `hasGlyph` says it has can show.
TypedForm FormInFont(unsigned char code, const std::function<bool(unsigned char)>& hasGlyph);

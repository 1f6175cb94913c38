#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Text inside the core is Windows-1252 bytes, as the font, language and
// controller files hold it. These convert at the edges (UI, command line).
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 code points of the same value, so every byte round-trips.
std::string Cp1252ToUtf8(std::string_view bytes);

// Code points outside the code page, and malformed UTF-8, become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

// Code points outside the code page are left out, each reported to
// `leftOut` in text order. For text known to be valid UTF-8 (IsValidUtf8):
// a malformed byte is reported as U+FFFD and left out too.
std::string Utf8ToCp1252(std::string_view utf8, const std::function<void(char32_t)>& leftOut);

// Whether the bytes are well-formed UTF-8 (pure ASCII is).
bool IsValidUtf8(std::string_view bytes) noexcept;

// One code point as UTF-8 bytes.
std::string CodePointToUtf8(char32_t codePoint);

// A code point's code as text: "U+2192".
std::string CodePointCode(char32_t codePoint);

// How messages name a character: the character and its code, "→ (U+2192)",
// in UTF-8.
std::string DescribeCodePoint(char32_t codePoint);

// For messages: the code points the code page lacks are written as their
// code ("U+2192") where they stand.
std::string Utf8ToCp1252WithCodes(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte) noexcept;

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int CodePointToCp1252(char32_t codePoint) noexcept;

// The two upper-case hexadecimal digits of a byte ("1B").
std::string HexDigits(unsigned char byte);

// The bytes that cut a C string or steer a terminal (NUL, ESC and the other
// C0 controls, DEL) written as \xHH, so that a message can show any byte a
// file held; bytes listed in `keep` stay as they are.
std::string EscapeControlBytes(std::string_view bytes, std::string_view keep = {});

} // namespace platform

#pragma once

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

}  // namespace platform

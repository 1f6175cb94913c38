/*
 * Converts text between Windows-1252 bytes and UTF-8, checks UTF-8, and formats code points for
 * messages. A single byte goes through Cp1252ToCodePoint and AppendUtf8. UTF-8 goes through
 * DecodeUtf8, and WalkUtf8 passes each decoded code point to CodePointToCp1252 and then to one of
 * two callbacks. The three Utf8ToCp1252 forms therefore differ only in what they do with a code
 * point the code page lacks. IsValidUtf8 reuses DecodeUtf8, so validity and conversion agree on
 * what counts as malformed.
 */
#include "cp1252.h"

#include <utility>

namespace platform {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes the shortest UTF-8 form by range; for example U+00E9 takes two bytes, 0xC0 | (0xE9 >> 6)
// = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) noexcept
{
    // Only the 32 bytes 0x80..0x9F need the table; every other byte value is its own code point.
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

int CodePointToCp1252(char32_t cp) noexcept
{
    // ASCII and 0xA0..0xFF map to themselves, so U+00E9 gives 0xE9; only the rest is searched in
    // the table, and anything not listed there returns -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == cp) {
            return 0x80 + i;
        }
    }
    return -1;
}

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Only a capacity hint: each byte becomes one to three UTF-8 bytes, and the string grows past
    // the hint as needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

namespace {

// The code point of the UTF-8 sequence at `i`, and its length in bytes;
// length 0 for a malformed sequence.
std::pair<char32_t, size_t> DecodeUtf8(std::string_view utf8, size_t i) noexcept
{
    const auto lead = static_cast<unsigned char>(utf8[i]);
    size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return {lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        // `minimum` is the smallest code point that needs this length, so an overlong form such as
        // C0 80, which decodes to 0, is rejected below.
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return {0, 0};
    }
    // The last continuation byte sits at i + extra, so it must lie below size; a sequence cut off
    // at the end of the text counts as malformed.
    if (i + extra >= utf8.size()) {
        return {0, 0};
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(utf8[i + k]);
        if ((cont & 0xC0) != 0x80) {
            return {0, 0};
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return {0, 0};
    }
    return {cp, extra + 1};
}

// Walks UTF-8 text: `mapped` gets each byte the code page has, `other` each
// code point it lacks (U+FFFD for a malformed byte, which is skipped alone).
template <typename Mapped, typename Other>
void WalkUtf8(std::string_view utf8, Mapped mapped, Other other)
{
    size_t i = 0;
    while (i < utf8.size()) {
        const auto [cp, length] = DecodeUtf8(utf8, i);
        // Only the lead byte is skipped, so decoding resumes at the next byte and each stray
        // continuation byte yields its own U+FFFD.
        if (length == 0) {
            other(char32_t{0xFFFD});
            ++i;
            continue;
        }
        const int byte = CodePointToCp1252(cp);
        if (byte < 0) {
            other(cp);
        } else {
            mapped(static_cast<char>(byte));
        }
        i += length;
    }
}

} // namespace

std::string Utf8ToCp1252(std::string_view utf8, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    WalkUtf8(
        utf8, [&](char c) { out += c; }, [&](char32_t) { out += replacement; });
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8, const std::function<void(char32_t)>& leftOut)
{
    std::string out;
    out.reserve(utf8.size());
    WalkUtf8(
        utf8, [&](char c) { out += c; },
        [&](char32_t cp) {
            // An empty function is allowed; the code points the code page lacks are then dropped
            // without a report.
            if (leftOut) {
                leftOut(cp);
            }
        });
    return out;
}

bool IsValidUtf8(std::string_view bytes) noexcept
{
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = DecodeUtf8(bytes, i).second;
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string CodePointToUtf8(char32_t codePoint)
{
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

std::string CodePointCode(char32_t codePoint)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string code;
    // Pads to at least four digits and adds more as needed: 0x41 gives "U+0041", 0x1F600 gives
    // "U+1F600", and 0 gives "U+0000".
    for (char32_t rest = codePoint; rest != 0 || code.size() < 4; rest >>= 4) {
        code.insert(code.begin(), kHex[rest & 0xF]);
    }
    return "U+" + code;
}

std::string DescribeCodePoint(char32_t codePoint)
{
    return CodePointToUtf8(codePoint) + " (" + CodePointCode(codePoint) + ")";
}

std::string Utf8ToCp1252WithCodes(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    WalkUtf8(
        utf8, [&](char c) { out += c; }, [&](char32_t cp) { out += CodePointCode(cp); });
    return out;
}

std::string HexDigits(unsigned char byte)
{
    static const char kHex[] = "0123456789ABCDEF";
    return {kHex[byte >> 4], kHex[byte & 15]};
}

std::string EscapeControlBytes(std::string_view bytes, std::string_view keep)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Only C0 controls and DEL are escaped, and bytes from 0x80 up pass through unchanged; for
        // example ESC becomes "\x1B" unless `keep` holds it.
        if ((byte < 0x20 || byte == 0x7F) && keep.find(c) == std::string_view::npos) {
            out += "\\x" + HexDigits(byte);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace platform

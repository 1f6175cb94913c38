/*
 * Turns UserText values into words. An installed renderer is used when there is one; otherwise a
 * text is shown as its key with its arguments. This file also maps system error numbers to message
 * keys and shortens values quoted from the user's input. Nested UserText arguments are rendered
 * through the same RenderCp1252 or RenderUtf8 path, so an installed renderer handles them too.
 */
#include "usertext.h"

#include <cerrno>
#include <cstring>

#include "cp1252.h"

#include <string_view>

namespace platform {
namespace {

// Null until SetTextRenderer is called; null selects the UnrenderedText fallback.
TextRenderer gRenderer = nullptr;

constexpr std::size_t kQuotedCharacters = 60;

// Each argument is converted to the encoding asked for. Numbers become decimal digits. A nested
// UserText is rendered in full, so a reason inside a sentence is also in words.
std::string ArgumentText(const TextArgument& argument, bool utf8)
{
    struct Visitor {
        bool utf8;
        std::string operator()(const Cp1252Text& text) const
        {
            return utf8 ? Cp1252ToUtf8(text.Bytes()) : text.Bytes();
        }
        std::string operator()(const Utf8Text& text) const
        {
            return utf8 ? text.Bytes() : Utf8ToCp1252WithCodes(text.Bytes());
        }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(const std::shared_ptr<const UserText>& text) const
        {
            return utf8 ? RenderUtf8(*text).Bytes() : RenderCp1252(*text).Bytes();
        }
    };
    return std::visit(Visitor{utf8}, argument.Get());
}

// `end` is a byte offset. When it reaches the end of the text, the text is quoted whole. Otherwise
// it is cut there, the ellipsis is added, and the full size is given in bytes.
std::string Quoted(std::string_view text, std::size_t end, const char* ellipsis)
{
    if (end >= text.size()) {
        return "\"" + std::string(text) + "\"";
    }
    return "\"" + std::string(text.substr(0, end)) + ellipsis + "\" (" + std::to_string(text.size())
           + " bytes)";
}

} // namespace

void SetTextRenderer(TextRenderer renderer) noexcept
{
    gRenderer = renderer;
}

// Example: key "K" with arguments 5 and "a" gives "K(5, a)". A key without arguments gets no
// parentheses.
std::string UnrenderedText(const UserText& text, bool utf8)
{
    std::string shown = text.Key();
    if (!text.Arguments().empty()) {
        shown += '(';
        const char* separator = "";
        for (const TextArgument& argument : text.Arguments()) {
            shown += separator + ArgumentText(argument, utf8);
            separator = ", ";
        }
        shown += ')';
    }
    return shown;
}

Cp1252Text RenderCp1252(const UserText& text)
{
    return Cp1252Text(gRenderer ? gRenderer(text, false) : UnrenderedText(text, false));
}

Utf8Text RenderUtf8(const UserText& text)
{
    return Utf8Text(gRenderer ? gRenderer(text, true) : UnrenderedText(text, true));
}

UserText SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
        return UserText("ERRO_SISTEMA_ENOSPC");
    case EDQUOT:
        return UserText("ERRO_SISTEMA_EDQUOT");
    case EACCES:
    // Both refusals share one key.
    case EPERM:
        return UserText("ERRO_SISTEMA_EACCES");
    case EROFS:
        return UserText("ERRO_SISTEMA_EROFS");
    case EISDIR:
        return UserText("ERRO_SISTEMA_EISDIR");
    case ENOENT:
        return UserText("ERRO_SISTEMA_ENOENT");
    case ENOTDIR:
        return UserText("ERRO_SISTEMA_ENOTDIR");
    case ENAMETOOLONG:
        return UserText("ERRO_SISTEMA_ENAMETOOLONG");
    case ELOOP:
        return UserText("ERRO_SISTEMA_ELOOP");
    case EIO:
        return UserText("ERRO_SISTEMA_EIO");
    default:
        // The system's own words, which have no key here.
        return UserText("ERRO_SISTEMA", {Utf8Text(std::strerror(errorNumber))});
    }
}

Utf8Text QuotedUtf8(std::string_view utf8)
{
    std::size_t end = 0;
    std::size_t characters = 0;
    // The cut is counted in characters, not bytes. Bytes of the form 10xxxxxx continue the
    // previous character, so a cut never splits a multi-byte sequence. Example: "é" is two bytes
    // but counts as one of the 60.
    while (end < utf8.size() && characters < kQuotedCharacters) {
        ++end;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
            ++end;
        }
        ++characters;
    }
    return Utf8Text(Quoted(utf8, end, "\xE2\x80\xA6"));
}

Cp1252Text QuotedCp1252(std::string_view cp1252)
{
    // Windows-1252 has one byte per character, so the cut falls at byte 60.
    return Cp1252Text(Quoted(cp1252, kQuotedCharacters, "\x85"));
}

} // namespace platform

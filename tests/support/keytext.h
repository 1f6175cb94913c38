/*
 * Shows a message as key and arguments in UTF-8, so tests compare what a message says regardless
 * of language.
 */
#pragma once

#include <string>
#include <variant>

#include "cp1252.h"
#include "usertext.h"

namespace testsupport {

// What a message says as its key and arguments, in UTF-8, whatever
// renderer is installed: "KEY(argument, NESTED_KEY(argument), ...)".
inline std::string KeyText(const platform::UserText& text)
{
    // A message without arguments shows as its bare key, with no parentheses.
    if (text.Arguments().empty()) {
        return text.Key();
    }
    std::string shown = text.Key() + "(";
    // Empty before the first argument and ", " after it, so the list has no trailing separator.
    const char* separator = "";
    for (const platform::TextArgument& argument : text.Arguments()) {
        shown += separator;
        separator = ", ";
        const auto& value = argument.Get();
        // Windows-1252 text is converted so the result stays UTF-8; the last alternative is a
        // nested message, shown by recursion.
        if (const auto* cp1252 = std::get_if<platform::Cp1252Text>(&value)) {
            shown += platform::Cp1252ToUtf8(cp1252->Bytes());
        } else if (const auto* utf8 = std::get_if<platform::Utf8Text>(&value)) {
            shown += utf8->Bytes();
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            shown += std::to_string(*number);
        } else {
            shown += KeyText(*std::get<std::shared_ptr<const platform::UserText>>(value));
        }
    }
    return shown + ")";
}

} // namespace testsupport

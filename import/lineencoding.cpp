/*
 * Turns bytes that may mix UTF-8 and Windows-1252 lines into text that is all UTF-8. Each line,
 * its newline included, is checked on its own, and the converted lines and the first line with
 * non-ASCII UTF-8 are recorded.
 */
#include "lineencoding.h"

#include <algorithm>

#include "cp1252.h"

namespace import {

LineEncodings ReadLineEncodings(const std::string& text)
{
    LineEncodings result;
    result.utf8.reserve(text.size());
    std::int64_t line = 1;
    for (std::size_t start = 0; start <= text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view bytes = std::string_view(text).substr(start, end - start);
        if (platform::IsValidUtf8(bytes)) {
            result.utf8 += bytes;
            const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80;
            });
            if (beyondAscii && result.firstUtf8 == 0) {
                result.firstUtf8 = line;
            }
        } else {
            result.utf8 += platform::Cp1252ToUtf8(bytes);
            result.notUtf8.push_back(line);
        }
        if (end == text.size()) {
            break;
        }
        start = end;
    }
    return result;
}

} // namespace import

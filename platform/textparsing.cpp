/*
 * Trims chosen blank characters from both ends of a text and reads a whole decimal number within a
 * range. Both work on string_views: Trim narrows the view it is given, so its result points into
 * the caller's buffer and lives no longer than it.
 */
#include "textparsing.h"

#include <climits>

namespace platform {
namespace {

// Each Blanks value names its own set. SpacesAndControls compares the unsigned byte, so bytes 0 to
// 32 all count and bytes from 128 up never do. A value outside the enum falls through to false.
bool IsBlank(char c, Blanks blanks)
{
    switch (blanks) {
    case Blanks::SpacesAndTabs:
        return c == ' ' || c == '\t';
    case Blanks::LineBlanks:
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    case Blanks::SpacesAndControls:
        return static_cast<unsigned char>(c) <= ' ';
    }
    return false;
}

} // namespace

std::string_view Trim(std::string_view text, Blanks blanks)
{
    // Example: "  a b\t" trimmed with SpacesAndTabs gives "a b". A text of blanks only ends as an
    // empty view.
    while (!text.empty() && IsBlank(text.front(), blanks)) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back(), blanks)) {
        text.remove_suffix(1);
    }
    return text;
}

IntegerRead ReadInteger(std::string_view text, int minimum, int maximum, int& value)
{
    long long parsed = 0;
    bool negative = false;
    std::size_t i = 0;
    // Only one leading sign is taken; "+-5" fails on the '-'.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) {
        return IntegerRead::NotANumber;
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return IntegerRead::NotANumber;
        }
        parsed = parsed * 10 + (text[i] - '0');
        // Reading stops once the value passes INT_MAX, so the long long never overflows. That
        // value is then outside any int range unless negation makes it INT_MIN.
        if (parsed > INT_MAX) {
            break;
        }
    }
    if (negative) {
        parsed = -parsed;
    }
    if (parsed < minimum || parsed > maximum) {
        return IntegerRead::OutOfRange;
    }
    value = static_cast<int>(parsed);
    return IntegerRead::Read;
}

} // namespace platform

#pragma once

#include <string>
#include <string_view>

namespace platform {

// Which characters a trim takes off both ends of a text.
enum class Blanks {
    SpacesAndTabs,     // the fields of a comma-separated file
    LineBlanks,        // spaces, tabs and line ends, as a profile file's lines
    SpacesAndControls, // every byte up to the space, as labels and file names are compared
};

std::string_view Trim(std::string_view text, Blanks blanks);

// What a text read as a whole decimal number gave.
enum class IntegerRead {
    Read,       // the number, inside the range
    NotANumber, // empty, or not an optional sign followed by digits only
    OutOfRange, // a number, but outside [minimum, maximum]
};

// A whole decimal number with an optional sign, in [minimum, maximum];
// `value` is set only when it is read.
IntegerRead ReadInteger(std::string_view text, int minimum, int maximum, int& value);

} // namespace platform

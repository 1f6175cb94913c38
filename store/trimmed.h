#pragma once

#include <string>

#include "textparsing.h"

namespace store {

// A text without its leading and trailing blanks and control characters, as
// labels and file names are compared.
inline std::string Trimmed(const std::string& text)
{
    return std::string(platform::Trim(text, platform::Blanks::SpacesAndControls));
}

} // namespace store

#pragma once

#include <string>
#include <vector>

#include "transitfeed.h"

namespace gtfs {

// A text of the feed on its way to a panel: in Windows-1252, as the core
// types it, with the characters the code page lacks taken out and kept for
// the report, and where the text came from.
struct SignText {
    std::string text;
    std::vector<std::string> outside; // "U+2192" for each character left out
    FeedOrigin origin;
};

SignText MakeSignText(const std::string& utf8, FeedOrigin origin);

} // namespace gtfs

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace import {

// Spreadsheets save a route list as UTF-8 or as Windows-1252, and a file
// pieced together from both holds lines of each. Each line is looked at on
// its own, so that a stray Windows-1252 byte is found where it is instead
// of changing how every other line reads.
struct LineEncodings {
    // The text with every line in UTF-8: lines that are not UTF-8 are
    // taken as Windows-1252.
    std::string utf8;
    // The lines (counted from 1) that are not UTF-8.
    std::vector<std::int64_t> notUtf8;
    // The first line that holds UTF-8 beyond ASCII, 0 when none does.
    std::int64_t firstUtf8 = 0;
};

LineEncodings ReadLineEncodings(const std::string& text);

} // namespace import

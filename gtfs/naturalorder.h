#pragma once

#include <string_view>

namespace gtfs {

// Route names in the order people read them: runs of digits compare by
// their value, so "2" comes before "10" and "Q5" before "Q10"; the rest
// compares byte by byte. Names equal in that order ("05" and "5") fall back
// to plain byte order, so the order is total.
bool NaturallyBefore(std::string_view a, std::string_view b) noexcept;

} // namespace gtfs

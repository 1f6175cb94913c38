#pragma once

#include <string>
#include <vector>

namespace gtfs {

// The controller lists the numbers by the first 12 bytes of their front
// label.
inline constexpr std::size_t kControllerLabelBytes = 12;

// One destination's label parts, Windows-1252.
struct LabelParts {
    std::string shortName;
    std::string headsign;
};

// "SHORT HEADSIGN" for every destination, in the same order. Where two
// labels begin with the same 12 bytes, their headsigns are shortened until
// they differ: leading words as common as "Term." or "Jardim" go first,
// then vowels from the end. The short name is kept whole. A label that no
// shortening sets apart is left as it was.
std::vector<std::string> DistinctLabels(const std::vector<LabelParts>& parts);

} // namespace gtfs

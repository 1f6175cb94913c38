#pragma once

#include <array>
#include <string>

#include "packedcontent.h"
#include "panelposition.h"

namespace import {

// One slot of one panel of a number: where it goes, how it is typed, and,
// once typed, what the matrix holds.
struct RouteLine {
    std::int64_t line = 0; // where it came from, for messages
    bool extra = false;
    int number = 0;
    PanelPosition position = PanelPosition::F;
    int rows = 0;
    int columns = 0;
    int slot = 1;
    int time = 2;
    int font = 0;
    int division = 0;
    bool scroll = false;
    // What the typed matrix holds.
    PackedContent content;
    std::string label;
    int lastLit = 0;
    int timeFont = 0;
    std::array<int, 4> timeArea{0, 0, 0, 0};
};

} // namespace import

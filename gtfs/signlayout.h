#pragma once

#include <string>
#include <vector>

#include "modeloonibus.h"
#include "panelposition.h"

namespace gtfs {

// What a panel shows of a destination.
enum class SignContent {
    ShortName, // the route's short name
    Headsign,  // the trips' headsign, or the route's long name
    Both,      // the short name and the headsign: apart with a division, else "SHORT HEADSIGN"
    LongName,  // the route's long name
};

enum class SignAlignment { Left, Center, Right };

// The division column is worked out from the widest short name.
inline constexpr int kAutomaticDivision = -1;

// How one panel position of the project shows every destination.
struct PositionLayout {
    PanelPosition position = PanelPosition::F;
    int rows = 0;
    int columns = 0;
    SignContent content = SignContent::Both;
    // Font numbers in the order they are tried, none taller than the panel.
    std::vector<int> fonts;
    int division = 0; // kAutomaticDivision, 0 for none, or the column
    bool scroll = true;
    SignAlignment alignment = SignAlignment::Center;
};

// The panels of a project made from a feed, in the fixed order of the
// positions. The vehicle model gives the positions and their sizes; the
// free composition (the default) has a 16 x 128 front, an 8 x 80 side and
// a 13 x 32 rear. `layoutPath`, when not empty, names an INI file whose
// sections ([F], [L], [T], [A], [LA1]...) override, per position, the keys
// show, fonts, division, scroll, align and size. A bad file or value raises
// the user's error naming the file, the section and the key.
std::vector<PositionLayout> ReadSignLayout(ModeloOnibus vehicle, const std::string& layoutPath);

} // namespace gtfs

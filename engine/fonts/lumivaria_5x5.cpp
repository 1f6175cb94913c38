// The built-in 5x5 glyphs, 5 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria5x5Art()
{
    return R"GLYPHS(
32 space +3
..
..
..
..
..

48 0
.##..
#..#.
#..#.
#..#.
.##..

49 1
.#.
##.
.#.
.#.
.#.

58 :
..
#.
..
#.
..

65 A
.##..
#..#.
####.
#..#.
#..#.
)GLYPHS";
}

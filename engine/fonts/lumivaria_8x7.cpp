// The built-in 8x7 glyphs, 8 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria8x7Art()
{
    return R"GLYPHS(
32 space
...
...
...
...
...
...
...
...

48 0
.#####..
##...##.
##...##.
##...##.
##...##.
##...##.
##...##.
.#####..

58 :
..
..
..
..
#.
..
#.
..

65 A
.#####..
##...##.
##...##.
##...##.
#######.
##...##.
##...##.
##...##.
)GLYPHS";
}

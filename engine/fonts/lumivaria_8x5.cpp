// The built-in 8x5 glyphs, 8 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria8x5Art()
{
    return R"GLYPHS()GLYPHS";
}

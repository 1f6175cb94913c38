// The built-in 11x8 glyphs, 11 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria11x8Art()
{
    return R"GLYPHS()GLYPHS";
}

// The built-in 8x4 glyphs, 8 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria8x4Art()
{
    return R"GLYPHS()GLYPHS";
}

// The built-in 13x8 glyphs, 13 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria13x8Art()
{
    return R"GLYPHS()GLYPHS";
}

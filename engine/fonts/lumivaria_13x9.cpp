// The built-in 13x9 glyphs, 13 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria13x9Art()
{
    return R"GLYPHS()GLYPHS";
}

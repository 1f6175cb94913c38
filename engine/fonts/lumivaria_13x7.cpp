// The built-in 13x7 glyphs, 13 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria13x7Art()
{
    return R"GLYPHS()GLYPHS";
}

// The built-in 6x5 glyphs, 6 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria6x5Art()
{
    return R"GLYPHS()GLYPHS";
}

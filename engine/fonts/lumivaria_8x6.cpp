// The built-in 8x6 glyphs, 8 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria8x6Art()
{
    return R"GLYPHS()GLYPHS";
}

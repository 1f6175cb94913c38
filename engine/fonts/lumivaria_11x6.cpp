// The built-in 11x6 glyphs, 11 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria11x6Art()
{
    return R"GLYPHS()GLYPHS";
}

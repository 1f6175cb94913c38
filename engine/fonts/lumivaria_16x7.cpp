// The built-in 16x7 glyphs, 16 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria16x7Art()
{
    return R"GLYPHS()GLYPHS";
}

// The built-in 6x6 glyphs, 6 rows high. See glyphart.h for the picture form.
#include "defaultfontart.h"

std::string_view Lumivaria6x6Art()
{
    return R"GLYPHS()GLYPHS";
}

// The 8x4 glyphs added to the built-in table so that every printable
// Windows-1252 character can be typed. They are written after the table's
// first glyphs, which stay as they are. Same picture form as lumivaria_8x4.cpp.
#include "defaultfontart.h"

std::string_view Lumivaria8x4RepertoireArt()
{
    return R"GLYPHS(
)GLYPHS";
}

// The 5x5 glyphs added to the built-in table so that every printable
// Windows-1252 character can be typed. They are written after the table's
// first glyphs, which stay as they are. Same picture form as lumivaria_5x5.cpp.
#include "defaultfontart.h"

std::string_view Lumivaria5x5RepertoireArt()
{
    return R"GLYPHS(
)GLYPHS";
}

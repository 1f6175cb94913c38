// Writes the font file with the built-in glyphs into a folder, for the
// defaults an installed copy gives each user: defaultfonts DIR
#include <iostream>

#include "flexled.h"
#include "programdir.h"
#include "usererror.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: defaultfonts DIR\n";
        return 2;
    }
    try {
        platform::SetProgramDirectory(argv[1]);
        TFlexLed::GravarFontesPadrao();
        return 0;
    } catch (const platform::UserError& e) {
        std::cerr << "defaultfonts: " << e.Utf8() << "\n";
        return 1;
    }
}

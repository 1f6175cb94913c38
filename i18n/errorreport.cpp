#include "errorreport.h"

std::string ErrorReportText(std::string_view text)
{
    std::string shown(text);
    // Byte order, so the accented letters of Windows-1252 count as after ".".
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') {
        shown += '.';
    }
    return shown;
}

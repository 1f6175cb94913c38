/*
 * Converts between the core's Windows-1252 strings and Qt strings through UTF-8, both ways.
 */
#include "qstringconvert.h"

#include "cp1252.h"

QString ToQString(const std::string& cp1252)
{
    return QString::fromStdString(platform::Cp1252ToUtf8(cp1252));
}

std::string FromQString(const QString& text)
{
    return platform::Utf8ToCp1252(text.toStdString());
}

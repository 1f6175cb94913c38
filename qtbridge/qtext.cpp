/*
 * Converts text between the core's Windows-1252 and Qt's QString through UTF-8, and core colours
 * to QColor.
 */
#include "qtext.h"

#include "cp1252.h"

QString ToQString(const std::string& cp1252)
{
    return QString::fromStdString(platform::Cp1252ToUtf8(cp1252));
}

std::string FromQString(const QString& text)
{
    return platform::Utf8ToCp1252(text.toStdString());
}

// The red channel is the low byte. Example: 0x00FF0000 gives red 0, green 0, blue 255.
QColor ToQColor(TCor cor)
{
    return QColor(static_cast<int>(cor & 0xFF), static_cast<int>((cor >> 8) & 0xFF),
                  static_cast<int>((cor >> 16) & 0xFF));
}

QString KeyText(std::string_view chave, VarianteTexto variante)
{
    return ToQString(Texto(chave, variante));
}

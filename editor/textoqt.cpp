/*
 * Converts between the core's Windows-1252 texts and Qt strings by way of UTF-8, and turns a
 * 0x00BBGGRR colour into a QColor.
 */
#include "textoqt.h"

#include "cp1252.h"
#include "textos.h"

QString TextoQt(const std::string& cp1252)
{
    return QString::fromStdString(platform::Cp1252ToUtf8(cp1252));
}

std::string TextoCp1252(const QString& texto)
{
    return platform::Utf8ToCp1252(texto.toStdString());
}

QColor CorQt(TCor cor)
{
    // For example, 0x0000FFFF gives red 255, green 255 and blue 0.
    return QColor(static_cast<int>(cor & 0xFF), static_cast<int>((cor >> 8) & 0xFF),
                  static_cast<int>((cor >> 16) & 0xFF));
}

QString TextoChave(const char* chave)
{
    return TextoQt(Texto(chave));
}

#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "flexledtipos.h"
#include "textos.h"

// The core speaks Windows-1252 and colours 0x00BBGGRR; Qt speaks Unicode and
// QColor. Every widget, page and dialog converts here, at the edge.
QString ToQString(const std::string& cp1252);
std::string FromQString(const QString& text);
QColor ToQColor(TCor cor);

// A keyed text of the current language, ready for a widget.
QString KeyText(std::string_view chave, VarianteTexto variante = VarianteTexto::Comum);

#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "flexledtipos.h"

// The core's texts are Windows-1252 and its colours 0x00BBGGRR; the widgets
// convert at the edge.
QString TextoQt(const std::string& cp1252);
std::string TextoCp1252(const QString& texto);
QColor CorQt(TCor cor);

// A keyed text of the current language, ready for a widget.
QString TextoChave(const char* chave);

#pragma once

#include <QString>
#include <string>

// The core speaks Windows-1252; Qt speaks Unicode. Widgets convert at the edge.
QString ToQString(const std::string& cp1252);
std::string FromQString(const QString& text);

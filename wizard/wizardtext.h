#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "qtext.h"

// The wizard's own short notes, in the current language; they do not pass
// through the language file.
QString NotaImagemAusente(const QString& caminho);

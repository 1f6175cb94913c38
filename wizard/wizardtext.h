#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "textos.h"

// The core's Windows-1252 text as the widgets show it.
QString ToQt(const std::string& cp1252);

// The keyed text of the current language, ready for a widget.
QString KeyText(std::string_view chave, VarianteTexto variante = VarianteTexto::Comum);

// The wizard's own short notes, in the current language; they do not pass
// through the language file.
QString NotaImagemAusente(const QString& caminho);

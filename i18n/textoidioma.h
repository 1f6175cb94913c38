#pragma once

#include <array>
#include <initializer_list>
#include <string>

// A fixed text in the three languages, for messages that must not be
// reworded through the language file (the core's own reasons for refusing a
// file or finding a fault). Portuguese, Spanish, English, written in UTF-8.
using TextosIdiomas = std::array<const char*, 3>;

// The text of language `idioma` (0 Portuguese, 1 Spanish, 2 English; any
// other code is Portuguese) in Windows-1252, with %1 .. %9 replaced by the
// arguments (Windows-1252 already).
std::string TextoNoIdioma(int idioma, const TextosIdiomas& textos,
                          std::initializer_list<std::string> argumentos = {});

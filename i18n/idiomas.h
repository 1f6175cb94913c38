#pragma once

#include <string>

// The language texts: IDIOMAS93.INI beside the executable holds the chosen
// language and every text the program shows, and fills itself with the
// defaults as they are looked up, so users can reword or translate any text.
// No state in memory: each call opens the file anew.
class TIdiomas {
public:
    // 0 Portuguese, 1 Spanish, 2 English.
    static int IdiomaAtual();
    static void DefinirIdioma(int idioma);
    // The text of `chave` in the current language, or `padrao` (the default
    // of the current language) where the file lacks it; stores what it
    // returns where the file can be written. A file that is there but cannot
    // be read raises platform::ReadError and is left as it is.
    static std::string LerTexto(const std::string& chave, const std::string& padrao);
    // Writes `texto` as the text of `chave` in the current language, where
    // the file can be written; the look-up above reads it from then on.
    static void GravarTexto(const std::string& chave, const std::string& texto);
};

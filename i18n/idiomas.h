#pragma once

#include <optional>
#include <string>

// The language texts: IDIOMAS93.INI beside the executable holds the chosen
// language and every text the program shows, and fills itself with the
// defaults as they are looked up, so users can reword or translate any text.
// No state in memory: each call opens the file anew.
class TIdiomas {
  public:
    // 0 Portuguese, 1 Spanish, 2 English: the run's language when one is
    // set, else the file's.
    static int IdiomaAtual();
    // Writes the file's language; a run's language set below still wins.
    static void DefinirIdioma(int idioma);
    // The language of this run only (letreiro-cli --lang), never written to
    // the file; nullopt goes back to the file's.
    static void SetRunLanguage(std::optional<int> idioma) noexcept;
    // The text of `chave` in the current language, or `padrao` (the default
    // of the current language) where the file lacks it; stores what it
    // returns where the file can be written. A file that is there but cannot
    // be read raises platform::ReadError and is left as it is.
    static std::string LerTexto(const std::string& chave, const std::string& padrao);
    // The same in language `idioma`, whichever is current.
    static std::string LerTextoNoIdioma(int idioma, const std::string& chave,
                                        const std::string& padrao);
    // Writes `texto` as the text of `chave` in the current language, where
    // the file can be written; the look-up above reads it from then on.
    static void GravarTexto(const std::string& chave, const std::string& texto);
};

/*
 * Serves keyed texts from the combined table. The UTF-8 defaults are converted to Windows-1252
 * once into a map keyed by key and variant; a lookup falls back to the common variant, and the
 * chosen default goes to the language file, which may hold the user's own text. When the file
 * holds a default that a key used to have in that language, the present default replaces it and is
 * written back.
 */
#include "textos.h"

#include <array>
#include <map>
#include <stdexcept>
#include <utility>

#include "cp1252.h"
#include "idiomas.h"

namespace {

using Padroes = std::array<std::string, 3>;
using Chave = std::pair<std::string, VarianteTexto>;

// The table converted to Windows-1252 once, on first use.
const std::map<Chave, Padroes>& PadroesConvertidos()
{
    // Built on the first call only; operator[] means a later table row with the same key and
    // variant overwrites an earlier one.
    static const std::map<Chave, Padroes> padroes = [] {
        std::map<Chave, Padroes> convertidos;
        for (const auto& entrada : TabelaTextos()) {
            convertidos[{entrada.chave, entrada.variante}] = {
                platform::Utf8ToCp1252(entrada.padrao[0]),
                platform::Utf8ToCp1252(entrada.padrao[1]),
                platform::Utf8ToCp1252(entrada.padrao[2]),
            };
        }
        return convertidos;
    }();
    return padroes;
}

const Padroes* Procurar(std::string_view chave, VarianteTexto variante)
{
    const auto& padroes = PadroesConvertidos();
    auto achado = padroes.find({std::string(chave), variante});
    // e.g. ("NRO_DESTINO_PRINCIPAL", ListaDestinos) has no row of its own and finds the Comum "Nº
    // Destino".
    if (achado == padroes.end() && variante != VarianteTexto::Comum) {
        achado = padroes.find({std::string(chave), VarianteTexto::Comum});
    }
    return achado == padroes.end() ? nullptr : &achado->second;
}

const Padroes& Exigir(std::string_view chave, VarianteTexto variante)
{
    const Padroes* padroes = Procurar(chave, variante);
    if (!padroes) {
        throw std::out_of_range("no default text for the key " + std::string(chave));
    }
    return *padroes;
}

size_t IndiceDoIdioma(int idioma)
{
    return idioma == 1 || idioma == 2 ? static_cast<size_t>(idioma) : 0;
}

// The language file's text of `chave`, unless it holds a default the key
// has left behind in this language: then the present one, written back.
std::string LerTexto(const std::string& chave, const std::string& padrao)
{
    const std::string texto = TIdiomas::LerTexto(chave, padrao);
    // A text equal to the default needs no migration, so the scan of old defaults and the language
    // lookup are skipped.
    if (texto == padrao) {
        return texto;
    }
    // The old defaults are held in UTF-8 and compared after conversion, since the file's text is
    // Windows-1252; only rows for the current language and this key count.
    const int idioma = TIdiomas::IdiomaAtual();
    for (const PadraoAntigo& antigo : TabelaPadroesAntigos()) {
        if (antigo.idioma == idioma && chave == antigo.chave
            && texto == platform::Utf8ToCp1252(antigo.padrao)) {
            TIdiomas::GravarTexto(chave, padrao);
            return padrao;
        }
    }
    return texto;
}

} // namespace

std::string TextoPadrao(std::string_view chave, int idioma, VarianteTexto variante)
{
    return Exigir(chave, variante)[IndiceDoIdioma(idioma)];
}

std::string Texto(std::string_view chave, VarianteTexto variante)
{
    const std::string& padrao = Exigir(chave, variante)[IndiceDoIdioma(TIdiomas::IdiomaAtual())];
    return LerTexto(std::string(chave), padrao);
}

std::string TituloCurtoColunaGrade(std::string_view campo)
{
    const std::string chave = std::string(campo) + "_CURTO";
    // Only fields with a "_CURTO" row are looked up; for any other field the result is empty and
    // the language file is neither read nor written.
    return Procurar(chave, VarianteTexto::Comum) ? Texto(chave) : std::string();
}

std::string TituloColunaGrade(std::string_view campo)
{
    // Only the position captions have a key of their own; the field names
    // of the grid are upper case like their keys.
    const bool rotulo = campo.rfind("ROTULO", 0) == 0 && Procurar(campo, VarianteTexto::Comum);
    const std::string padrao = rotulo ? Texto(campo) : std::string();
    return LerTexto(std::string(campo) + "_PRINCIPAL", padrao);
}

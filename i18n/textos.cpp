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

}  // namespace

std::string TextoPadrao(std::string_view chave, int idioma, VarianteTexto variante)
{
    return Exigir(chave, variante)[IndiceDoIdioma(idioma)];
}

std::string Texto(std::string_view chave, VarianteTexto variante)
{
    const std::string& padrao = Exigir(chave, variante)[IndiceDoIdioma(TIdiomas::IdiomaAtual())];
    return TIdiomas::LerTexto(std::string(chave), padrao);
}

std::string TextoComplementado(std::string_view chave, std::string_view complemento)
{
    const std::string& padrao =
        Exigir(chave, VarianteTexto::Comum)[IndiceDoIdioma(TIdiomas::IdiomaAtual())];
    return TIdiomas::LerTexto(std::string(chave), padrao + std::string(complemento));
}

std::string TituloColunaGrade(std::string_view campo)
{
    // Only the position captions have a key of their own; the field names
    // of the grid are upper case like their keys.
    const bool rotulo = campo.rfind("ROTULO", 0) == 0 && Procurar(campo, VarianteTexto::Comum);
    const std::string padrao = rotulo ? Texto(campo) : std::string();
    return TIdiomas::LerTexto(std::string(campo) + "_PRINCIPAL", padrao);
}

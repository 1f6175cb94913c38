/*
 * Picks one of three UTF-8 templates, converts it to Windows-1252, then substitutes %1 .. %9 in a
 * single left-to-right pass over the converted bytes.
 */
#include "textoidioma.h"

#include "cp1252.h"

std::string TextoNoIdioma(int idioma, const TextosIdiomas& textos,
                          std::initializer_list<std::string> argumentos)
{
    const std::size_t escolhido = idioma >= 0 && idioma <= 2 ? static_cast<std::size_t>(idioma) : 0;
    const std::string modelo = platform::Utf8ToCp1252(textos[escolhido]);
    std::string texto;
    texto.reserve(modelo.size());
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // A "%" not followed by 1..9 stays as it is; a %N beyond the arguments vanishes, so with
        // one argument "a %1 b %2" becomes "a X b ". Inserted arguments are never scanned again.
        if (modelo[i] == '%' && i + 1 < modelo.size() && modelo[i + 1] >= '1'
            && modelo[i + 1] <= '9') {
            const std::size_t indice = static_cast<std::size_t>(modelo[i + 1] - '1');
            if (indice < argumentos.size()) {
                texto += *(argumentos.begin() + indice);
            }
            ++i;
        } else {
            texto += modelo[i];
        }
    }
    return texto;
}

#include "contentscan.h"

#include <algorithm>

#include "flexled.h"
#include "leitorconteudo.h"

void ContentScan::Read(std::string_view text)
{
    anyLit = false;
    lastLitColumn = 0;
    characters.clear();
    error.clear();
    try {
        leitorconteudo::Ler(
            text,
            [this](const leitorconteudo::RegistroLed& led) {
                if (led.acesa) {
                    anyLit = true;
                    lastLitColumn = std::max(lastLitColumn, led.coluna);
                }
            },
            [this](const leitorconteudo::RegistroCaractere& lido) {
                characters.push_back({lido.linha, lido.coluna,
                                      static_cast<unsigned char>(lido.caractere),
                                      TFlexLed::FonteDoCodigo(lido.codigoFonte), lido.horario});
            });
    } catch (const ErroConteudo& erro) {
        error = erro.what();
    }
}

/*
 * Reads one content stream in a single pass. It first resets the scan, then records whether any
 * LED is lit and the furthest lit column, collects each character with its font, and keeps the
 * reader's error as an argument instead of letting it propagate. When bits are given, the plain
 * records at the start are pushed one bit at a time, and the rest of the text, from where that
 * reading stopped, goes to ContentBits::Add.
 */
#include "contentscan.h"

#include <algorithm>

#include "contentbits.h"
#include "flexled.h"
#include "leitorconteudo.h"

void ContentScan::Read(std::string_view text, ContentBits* bits)
{
    anyLit = false;
    lastLitColumn = 0;
    characters.clear();
    error.reset();
    auto onLed = [this](const leitorconteudo::RegistroLed& led) {
        if (led.acesa) {
            anyLit = true;
            lastLitColumn = std::max(lastLitColumn, led.coluna);
        }
    };
    // The plain records at the start give one bit each, wherever the bits
    // stand between records; the rest of the text is left to ContentBits.
    leitorconteudo::Inicio inicio;
    if (bits && bits->BetweenRecords()) {
        inicio =
            leitorconteudo::LerInicioSimples(text, [&](const leitorconteudo::RegistroLed& led) {
                onLed(led);
                bits->PushBack(led.acesa);
            });
    }
    try {
        leitorconteudo::Ler(
            text, onLed,
            [this](const leitorconteudo::RegistroCaractere& lido) {
                characters.push_back({lido.linha, lido.coluna,
                                      static_cast<unsigned char>(lido.caractere),
                                      TFlexLed::FonteDoCodigo(lido.codigoFonte), lido.horario});
            },
            inicio);
    } catch (const ErroConteudo& erro) {
        // After an error, the scan keeps what was read before it, and the bits are still added
        // below.
        error = erro.AsArgument();
    }
    if (bits) {
        bits->Add(text.substr(inicio.posicao));
    }
}

#include "flexled.h"

std::string TFlexLed::ConteudoParaBits(std::string_view conteudo)
{
    // An LED record ends with its state letter, so the record is counted
    // there; the next text of a run may follow with no separator at all.
    std::string bits;
    bits.reserve(conteudo.size() / 6);
    bool noGrupo = false;
    int campo = 1;
    for (char c : conteudo) {
        if (noGrupo) {
            noGrupo = c != ')';
            continue;
        }
        switch (c) {
        case '(':
            noGrupo = true;
            campo = 1;
            break;
        case '|':
            campo = 1;
            break;
        case '-':
            ++campo;
            break;
        default:
            if (campo >= 3) {
                bits += c == 'T' ? '1' : '0';
                campo = 1;
            }
            break;
        }
    }
    return bits;
}

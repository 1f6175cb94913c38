#include "flexled.h"

std::string TFlexLed::ConteudoParaBits(std::string_view conteudo)
{
    // An LED record ends with its state letter, so the record is counted
    // there; the next text of a run may follow with no separator at all.
    std::string bits;
    bits.reserve(conteudo.size() / 6);
    bool noGrupo = false;
    int campo = 1;
    bool temCaractere = false;
    for (char c : conteudo) {
        if (noGrupo) {
            // The first byte of a character record's third field is the
            // character itself, even ")" or "|", as the reader takes it.
            if (campo == 3 && !temCaractere) {
                temCaractere = true;
            } else if (c == ')') {
                noGrupo = false;
                campo = 1;
            } else if (c == '|') {
                campo = 1;
                temCaractere = false;
            } else if (c == '-' || c == '"') {
                ++campo;
            }
            continue;
        }
        switch (c) {
        case '(':
            noGrupo = true;
            campo = 1;
            temCaractere = false;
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

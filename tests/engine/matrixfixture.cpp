/*
 * Builds a shown matrix on a fake host and turns its state into strings for comparison. Records
 * lists typed characters and checks their Ordem numbering, and Picture draws lit cells as '#'
 * without making new ones.
 */
#include "matrixfixture.h"

#include <gtest/gtest.h>

Panel::Panel(int rows, int cols, TTipoFonte font, bool scroll, int division)
    : m(std::make_unique<TFlexLed>(&host))
{
    m->SetNroLinhas(rows);
    m->SetNroColunas(cols);
    m->SetFonteUtilizada(font);
    m->SetRolagem(scroll ? tsEsquerda : tsNenhum);
    m->SetDivisaoNaColuna(division);
    m->Pintar(nullptr);
}

std::string Records(const TFlexLed& m)
{
    std::string out;
    int ordem = 1;
    for (const auto& r : m.TextoDigitado()) {
        EXPECT_EQ(r.Ordem, ordem++) << "Ordem out of step at " << r.Caractere;
        if (!out.empty()) {
            out += ' ';
        }
        out += std::string(1, r.Caractere) + ":" + std::to_string(r.Linha) + ":"
               + std::to_string(r.Coluna) + ":" + std::to_string(r.Largura);
    }
    return out;
}

std::string Picture(TFlexLed& m, int rows, int cols)
{
    std::string out;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            const TLed* led = m.Led(r, c, false);
            out += led && led->Acesa() ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

#pragma once

#include <ostream>

#include "controllerfilereader.h"
#include "usertexts.h"
#include <functional>
#include <string>

#include "programdir.h"
#include "testsupport.h"

namespace exportfixtures {

// A content text's LED section, column by column, each column top down.
inline std::string Conteudo(int linhas, int colunas, const std::function<bool(int, int)>& aceso)
{
    std::string texto;
    for (int c = 1; c <= colunas; ++c) {
        for (int r = 1; r <= linhas; ++r) {
            if (!texto.empty()) {
                texto += '|';
            }
            texto += std::to_string(r) + "-" + std::to_string(c) + (aceso(r, c) ? "-T" : "-F");
        }
    }
    return texto;
}

// Digit glyphs of the two departure-time fonts the tests use, so that the
// font tables do not depend on the shipped drawings. '0' and ':' are the
// shipped ones; the other digits are plain shapes of the right widths.
inline void GravarFontesDeHorario()
{
    const std::string z5 = "00000";
    const std::string z8 = "00000000";
    std::string ini = "[Lumivaria 5x5]\n"
                      "48=0111010001100010111000000\n"
                      "49=010001111100000\n"
                      "58=0101000000\n";
    for (int d = 2; d <= 9; ++d) {
        // d lit in the first column as a binary mark, so each digit differs.
        std::string coluna = "1" + std::string(4, '0');
        coluna[static_cast<std::size_t>(d % 5)] = '1';
        ini += std::to_string(48 + d) + "=" + coluna + "11111" + "10001" + "11111" + z5 + "\n";
    }
    ini += "[Lumivaria 8x7]\n"
           "48=0111111011111111100000011000000110000001111111110111111000000000\n"
           "58=0000101000000000\n";
    for (int d = 1; d <= 9; ++d) {
        // Narrower than '0' for the odd digits, so padding and the blank
        // columns in front are both exercised.
        const int largura = d % 2 ? 5 : 8;
        std::string glifo;
        for (int c = 0; c < largura - 1; ++c) {
            glifo += c == 0 ? std::string(8, '1')
                            : "1" + std::string(6, '0') + (d & (1 << (c % 4)) ? "1" : "0");
        }
        glifo += z8;
        ini += std::to_string(48 + d) + "=" + glifo + "\n";
    }
    testsupport::WriteFile(platform::ProgramDirectory() + "FONTES17.INI", ini);
}

} // namespace exportfixtures

// A problem of a read-back file as the English user reads it, for the
// failure messages of the tests.
inline std::string EnglishText(const ControllerFile::Problem& problem)
{
    return DefaultTextUtf8(problem.Text(), 2).Bytes();
}

inline std::ostream& operator<<(std::ostream& out, const ControllerFile::Problem& problem)
{
    return out << EnglishText(problem);
}

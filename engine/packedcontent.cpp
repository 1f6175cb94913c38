/*
 * Writes a grid of cell states as a content text of plain LED records, column by column, followed
 * by the character records. Size computes that text's exact length first, so AppendTo reserves
 * once before writing millions of records.
 */
#include "packedcontent.h"

#include <charconv>

namespace {

std::size_t Digits(int valor)
{
    std::size_t digitos = 1;
    for (; valor >= 10; valor /= 10) {
        ++digitos;
    }
    return digitos;
}

std::size_t DigitsUpTo(int ultimo)
{
    std::size_t soma = 0;
    // Sums the digits of 1..ultimo decade by decade: for 12, 1..9 gives 9 and 10..12 gives 3 × 2 =
    // 6, so 15.
    for (int primeiro = 1; primeiro <= ultimo; primeiro *= 10) {
        const int ate = ultimo / 10 >= primeiro ? primeiro * 10 - 1 : ultimo;
        soma += static_cast<std::size_t>(ate - primeiro + 1) * Digits(primeiro);
    }
    return soma;
}

} // namespace

PackedContent::PackedContent(int linhas, int colunas)
{
    if (linhas > 0 && colunas > 0) {
        mLinhas = linhas;
        mColunas = colunas;
        // One bit per cell in 64-bit words, rounded up: 3 rows by 50 columns is 150 bits, so 3
        // words.
        mAcesas.assign(
            (static_cast<std::size_t>(linhas) * static_cast<std::size_t>(colunas) + 63) / 64, 0);
    }
}

std::size_t PackedContent::Size() const
{
    std::size_t tamanho = 0;
    const bool temCelulas = mLinhas > 0;
    if (temCelulas) {
        // Each record is "|row-column-T", the first without its "|".
        const auto linhas = static_cast<std::size_t>(mLinhas);
        const auto colunas = static_cast<std::size_t>(mColunas);
        // Each record spends 4 bytes on "|", two "-" and the state, plus its row and column
        // digits. For 2 rows by 3 columns: 3 × (2 + 8) + 2 × 3 − 1 = 35, which is six 6-byte
        // records less the first "|".
        tamanho = colunas * (DigitsUpTo(mLinhas) + 4 * linhas) + linhas * DigitsUpTo(mColunas) - 1;
    }
    if (!mCaracteres.empty()) {
        // Adds "(" only after cells, then the character bytes and the closing ")".
        tamanho += (temCelulas ? 1 : 0) + mCaracteres.size() + 1;
    }
    return tamanho;
}

void PackedContent::AppendTo(std::string& texto) const
{
    texto.reserve(texto.size() + Size());
    const bool temCelulas = mLinhas > 0;
    if (temCelulas) {
        // A large project writes millions of records. A column's records,
        // "|row-column-T" for every row, are laid out once for each width of
        // the column's number; each column then puts in its number and its
        // cells' states, and is appended whole.
        std::string registros;
        std::vector<std::size_t> numeros; // where each row's column number starts
        std::size_t casas = 0;
        char coluna[12];
        std::size_t bit = 0;
        for (int c = 1; c <= mColunas; ++c) {
            const char* fim = std::to_chars(coluna, coluna + sizeof coluna, c).ptr;
            // The template is rebuilt only when the column number's width changes, at columns 10,
            // 100 and so on.
            if (static_cast<std::size_t>(fim - coluna) != casas) {
                casas = static_cast<std::size_t>(fim - coluna);
                registros.clear();
                numeros.clear();
                for (int linha = 1; linha <= mLinhas; ++linha) {
                    registros += '|';
                    registros += std::to_string(linha);
                    registros += '-';
                    numeros.push_back(registros.size());
                    registros.append(casas, '0');
                    registros += "-F";
                }
            }
            for (const std::size_t numero : numeros) {
                char* p = registros.data() + numero;
                for (std::size_t k = 0; k < casas; ++k) {
                    p[k] = coluna[k];
                }
                // The state byte sits one past the "-" after the column digits. The bit index runs
                // through the rows of each column in turn, matching Bit().
                p[casas + 1] = (mAcesas[bit / 64] >> (bit % 64)) & 1U ? 'T' : 'F';
                ++bit;
            }
            // The text's very first record drops its "|".
            const std::size_t pular = c == 1 ? 1 : 0;
            texto.append(registros, pular, std::string::npos);
        }
    }
    if (!mCaracteres.empty()) {
        if (temCelulas) {
            texto += '(';
        }
        texto += mCaracteres;
        texto += ')';
    }
}

std::string PackedContent::Text() const
{
    std::string texto;
    AppendTo(texto);
    return texto;
}

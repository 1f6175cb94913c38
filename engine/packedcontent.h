#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A matrix's content text kept small: the state of each cell the text
// names, a bit each, and the character records. The text spends about eight
// bytes on every cell, so a route list of thousands of panels keeps its
// typed panels packed and writes each text out only when it is stored.
class PackedContent final {
  public:
    PackedContent() = default;
    // Rows 1..linhas of columns 1..colunas, all dark; none when either is 0.
    PackedContent(int linhas, int colunas);

    void Acender(int linha, int coluna)
    {
        const std::size_t bit = Bit(linha, coluna);
        mAcesas[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
    // The records "row-column-char-font" joined by "|", as they follow the
    // cells in the text.
    void SetCaracteres(std::string registros) { mCaracteres = std::move(registros); }

    // Appends the content text: every cell column by column, then the
    // character records, in brackets after cells.
    void AppendTo(std::string& texto) const;
    std::string Text() const;
    // The text's length in bytes.
    std::size_t Size() const;

  private:
    std::size_t Bit(int linha, int coluna) const
    {
        return static_cast<std::size_t>(coluna - 1) * static_cast<std::size_t>(mLinhas)
               + static_cast<std::size_t>(linha - 1);
    }

    int mLinhas = 0;
    int mColunas = 0;
    std::vector<std::uint64_t> mAcesas;
    std::string mCaracteres;
};

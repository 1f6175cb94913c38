#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "tled.h"
#include "tleds.h"

// The cells of one matrix, found by row and column without scanning. Cells
// are made on first reference and kept, in the order they were made, until
// Clear().
class LedStore final {
  public:
    explicit LedStore(TFlexLed* owner) : mOwner(owner) {}
    LedStore(const LedStore&) = delete;
    LedStore& operator=(const LedStore&) = delete;

    TLed* Find(int linha, int coluna) const
    {
        // Typing touches thousands of cells per key: the grid path is inline.
        if (InGrid(linha, coluna)) {
            const auto c = static_cast<std::size_t>(coluna);
            const auto r = static_cast<std::size_t>(linha);
            const std::size_t bloco = c / kBlockColumns;
            if (bloco < mBlocks.size() && r < mGridRows && mBlocks[bloco]) {
                if (TLed* led = mBlocks[bloco][(c % kBlockColumns) * mGridRows + r]) {
                    return led;
                }
            }
            if (mOutside.empty()) {
                return nullptr;
            }
        }
        return FindOutside(linha, coluna);
    }
    // Makes the cell of a place where Find found none.
    TLed* Create(int linha, int coluna);

    // Changes the state and keeps the lit count; true when it changed.
    bool SetAcesa(TLed& led, bool acesa)
    {
        if (led.mAcesa == acesa) {
            return false;
        }
        led.mAcesa = acesa;
        const auto c = static_cast<std::size_t>(led.Coluna);
        if (led.mNaGrade && c < mLitPerColumn.size()) {
            mLitPerColumn[c] += acesa ? 1 : -1;
        } else {
            CountLitSlow(led, acesa);
        }
        return true;
    }

    void Clear();
    std::size_t Size() const noexcept { return mCells.size(); }
    const TLeds& Cells() const noexcept { return mCells; }

    // Highest column of any cell, 0 when there is none.
    int MaiorColuna() const noexcept { return mCells.empty() ? 0 : mMaiorColuna; }
    // Highest column holding a lit cell, 0 when none is lit.
    int MaiorColunaAcesa() const;

  private:
    // Rows and columns of a designer's panel land in the grid; anything
    // else (a glyph typed far below the panel, a column below 1, a column
    // far beyond the cells made so far) in the map. The grid never spans
    // much more than the cells it holds, so a content text asking for far
    // rows or columns costs memory in proportion to its records only.
    static constexpr int kMaxGridRow = 64;
    static constexpr std::size_t kGridColumnsFree = 4096;
    bool InGrid(int linha, int coluna) const noexcept
    {
        return linha >= 1 && linha <= kMaxGridRow && coluna >= 1
               && static_cast<std::size_t>(coluna) <= kGridColumnsFree + 2 * mCells.size();
    }
    TLed* FindOutside(int linha, int coluna) const;
    void CountLitSlow(const TLed& led, bool acesa);
    // Unsigned, so that the rows above the panel (negative) shift cleanly.
    static std::uint64_t Key(int linha, int coluna) noexcept
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(linha)) << 32)
               | static_cast<std::uint32_t>(coluna);
    }

    TLed*& GridPlace(std::size_t linha, std::size_t coluna)
    {
        const std::size_t bloco = coluna / kBlockColumns;
        if (linha >= mGridRows || bloco >= mBlocks.size() || !mBlocks[bloco]) {
            MakeRoom(linha, bloco);
        }
        return mBlocks[bloco][(coluna % kBlockColumns) * mGridRows + linha];
    }
    void MakeRoom(std::size_t linha, std::size_t bloco);
    void GrowRows(std::size_t linha);

    TFlexLed* mOwner;
    TLeds mCells;
    // The grid in blocks of columns, each block column after column, so
    // that a grid growing to the right never moves what it holds and a far
    // column costs one block: mBlocks[c / kBlockColumns][(c % kBlockColumns)
    // * mGridRows + linha] is the cell there, or null; a block is null until
    // a cell is made in it.
    static constexpr std::size_t kBlockColumns = 32;
    std::vector<std::unique_ptr<TLed*[]>> mBlocks;
    std::size_t mGridRows = 0;
    std::unordered_map<std::uint64_t, TLed*> mOutside;
    int mMaiorColuna = 0;
    std::vector<int> mLitPerColumn;     // grid columns
    std::map<int, int> mLitOutsideGrid; // other columns, no zero counts
};

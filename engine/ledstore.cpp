/*
 * Implements the slower paths of LedStore. A cell lands either in a grid of column blocks, made
 * and deepened on demand, or in a hash map keyed by row and column; lit cells are counted per
 * column in a vector for the grid and in an ordered map for the rest. Create is meant only for a
 * place where Find found no cell.
 */
#include "ledstore.h"

#include <algorithm>

TLed* LedStore::FindOutside(int linha, int coluna) const
{
    const auto it = mOutside.find(Key(linha, coluna));
    return it == mOutside.end() ? nullptr : it->second;
}

TLed* LedStore::Create(int linha, int coluna)
{
    const bool naGrade = InGrid(linha, coluna);
    TLed* led = &mCells.emplace_back(linha, coluna, mOwner);
    led->mNaGrade = naGrade;
    if (naGrade) {
        GridPlace(static_cast<std::size_t>(linha), static_cast<std::size_t>(coluna)) = led;
    } else {
        mOutside.emplace(Key(linha, coluna), led);
    }
    // The first cell sets the highest column outright, so a first cell at column -3 gives -3
    // rather than max(0, -3) = 0.
    mMaiorColuna = mCells.size() == 1 ? coluna : std::max(mMaiorColuna, coluna);
    return led;
}

void LedStore::MakeRoom(std::size_t linha, std::size_t bloco)
{
    if (linha >= mGridRows) {
        GrowRows(linha);
    }
    if (bloco >= mBlocks.size()) {
        mBlocks.resize(bloco + 1);
    }
    if (!mBlocks[bloco]) {
        mBlocks[bloco] = std::make_unique<TLed*[]>(kBlockColumns * mGridRows);
    }
}

void LedStore::GrowRows(std::size_t linha)
{
    // A panel's first column is painted top to bottom while there is one
    // block: the rows grow in steps of eight, so a few moves make room for
    // the panel's rows without spare ones in every block.
    const std::size_t rows =
        std::min((linha + 8) / 8 * 8, static_cast<std::size_t>(kMaxGridRow) + 1);
    for (auto& bloco : mBlocks) {
        if (!bloco) {
            continue;
        }
        auto maior = std::make_unique<TLed*[]>(kBlockColumns * rows);
        for (std::size_t c = 0; c < kBlockColumns; ++c) {
            // Each column's old rows go to the start of its longer column; the rest of the new
            // array is value-initialized to null, meaning no cell.
            std::copy_n(bloco.get() + c * mGridRows, mGridRows, maior.get() + c * rows);
        }
        bloco = std::move(maior);
    }
    mGridRows = rows;
}

void LedStore::CountLitSlow(const TLed& led, bool acesa)
{
    const int delta = acesa ? 1 : -1;
    if (led.mNaGrade) {
        const auto c = static_cast<std::size_t>(led.Coluna);
        // The vector at least doubles, so columns met in rising order cost amortized constant
        // time; new counts start at zero.
        mLitPerColumn.resize(std::max(c + 1, mLitPerColumn.size() * 2), 0);
        mLitPerColumn[c] += delta;
    } else if ((mLitOutsideGrid[led.Coluna] += delta) == 0) {
        mLitOutsideGrid.erase(led.Coluna);
    }
}

int LedStore::MaiorColunaAcesa() const
{
    // Cells outside the grid (far rows, columns below 1) count too.
    const bool outside = !mLitOutsideGrid.empty();
    const int outsideMax = outside ? mLitOutsideGrid.rbegin()->first : 0;
    // Scans down from the highest column and stops above 0, since grid columns start at 1.
    for (std::size_t c = mLitPerColumn.size(); c-- > 1;) {
        if (mLitPerColumn[c] > 0) {
            return outside ? std::max(outsideMax, static_cast<int>(c)) : static_cast<int>(c);
        }
    }
    return outsideMax;
}

void LedStore::Clear()
{
    mCells.clear();
    mBlocks.clear();
    mGridRows = 0;
    mOutside.clear();
    mMaiorColuna = 0;
    mLitPerColumn.clear();
    mLitOutsideGrid.clear();
}

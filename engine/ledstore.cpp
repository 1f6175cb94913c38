#include "ledstore.h"

#include <algorithm>

TLed* LedStore::FindOutside(int linha, int coluna) const
{
    const auto it = mOutside.find(Key(linha, coluna));
    return it == mOutside.end() ? nullptr : it->second;
}

TLed* LedStore::FindOrCreate(int linha, int coluna)
{
    if (TLed* found = Find(linha, coluna)) {
        return found;
    }
    const bool naGrade = InGrid(linha, coluna);
    mCells.emplace_back(linha, coluna, mOwner);
    ++mCount;
    TLed* led = &mCells.back();
    led->mNaGrade = naGrade;
    if (naGrade) {
        const auto r = static_cast<std::size_t>(linha);
        const auto c = static_cast<std::size_t>(coluna);
        if (c >= mGridColumns || r >= mGridRows) {
            GrowGrid(r, c);
        }
        mGrid[c * mGridRows + r] = led;
    } else {
        mOutside.emplace(Key(linha, coluna), led);
    }
    mMaiorColuna = mCount == 1 ? coluna : std::max(mMaiorColuna, coluna);
    return led;
}

void LedStore::GrowGrid(std::size_t linha, std::size_t coluna)
{
    // Both grow by doubling, so that a panel painted column by column, row
    // by row, moves its grid a few times only.
    const std::size_t columns =
        coluna < mGridColumns
            ? mGridColumns
            : std::min(std::max(coluna + 1, mGridColumns * 2), kGridColumnsFree + 2 * mCount + 1);
    const std::size_t rows = linha < mGridRows
                                 ? mGridRows
                                 : std::min(std::max(linha + 1, mGridRows * 2),
                                            static_cast<std::size_t>(kMaxGridRow) + 1);
    mGrid.resize(columns * rows, nullptr);
    if (rows != mGridRows) {
        // Each column moves to its wider place, the last first, so that no
        // column is overwritten before it moved.
        const auto at = [this](std::size_t index) {
            return mGrid.begin() + static_cast<std::ptrdiff_t>(index);
        };
        for (std::size_t c = mGridColumns; c-- > 0;) {
            std::copy_backward(at(c * mGridRows), at(c * mGridRows + mGridRows),
                               at(c * rows + mGridRows));
            std::fill(at(c * rows + mGridRows), at(c * rows + rows), nullptr);
        }
    }
    mGridColumns = columns;
    mGridRows = rows;
}

void LedStore::CountLitSlow(const TLed& led, bool acesa)
{
    const int delta = acesa ? 1 : -1;
    if (led.mNaGrade) {
        const auto c = static_cast<std::size_t>(led.Coluna);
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
    mCount = 0;
    mGrid.clear();
    mGridColumns = 0;
    mGridRows = 0;
    mOutside.clear();
    mMaiorColuna = 0;
    mLitPerColumn.clear();
    mLitOutsideGrid.clear();
}

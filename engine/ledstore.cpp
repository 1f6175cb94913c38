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
    TLed* led = &mCells.back();
    led->mNaGrade = naGrade;
    if (naGrade) {
        const auto c = static_cast<std::size_t>(coluna);
        if (c >= mGrid.size()) {
            mGrid.resize(std::min(std::max(c + 1, mGrid.size() * 2),
                                  kGridColumnsFree + 2 * mCells.size() + 1));
        }
        auto& rows = mGrid[c];
        if (static_cast<std::size_t>(linha) >= rows.size()) {
            rows.resize(static_cast<std::size_t>(linha) + 1, nullptr);
        }
        rows[static_cast<std::size_t>(linha)] = led;
    } else {
        mOutside.emplace(Key(linha, coluna), led);
    }
    mMaiorColuna = mCells.size() == 1 ? coluna : std::max(mMaiorColuna, coluna);
    return led;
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
    mGrid.clear();
    mOutside.clear();
    mMaiorColuna = 0;
    mLitPerColumn.clear();
    mLitOutsideGrid.clear();
}

#include "ledstore.h"

#include <algorithm>

long LedStore::IndexOf(int linha, int coluna) const
{
    if (InGrid(linha, coluna)) {
        const auto c = static_cast<std::size_t>(coluna);
        if (c >= mGrid.size()) {
            return -1;
        }
        const auto& rows = mGrid[c];
        const auto r = static_cast<std::size_t>(linha);
        return r < rows.size() ? static_cast<long>(rows[r]) - 1 : -1;
    }
    const auto it = mOutside.find(Key(linha, coluna));
    return it == mOutside.end() ? -1 : static_cast<long>(it->second) - 1;
}

TLed* LedStore::Find(int linha, int coluna) const
{
    const long index = IndexOf(linha, coluna);
    return index < 0 ? nullptr : const_cast<TLed*>(&mCells[static_cast<std::size_t>(index)]);
}

long LedStore::Rank(int linha, int coluna) const
{
    return IndexOf(linha, coluna);
}

TLed* LedStore::FindOrCreate(int linha, int coluna)
{
    if (TLed* found = Find(linha, coluna)) {
        return found;
    }
    const auto index = static_cast<std::int32_t>(mCells.size()) + 1;
    if (InGrid(linha, coluna)) {
        const auto c = static_cast<std::size_t>(coluna);
        if (c >= mGrid.size()) {
            mGrid.resize(std::max(c + 1, mGrid.size() * 2));
        }
        auto& rows = mGrid[c];
        if (static_cast<std::size_t>(linha) >= rows.size()) {
            rows.resize(static_cast<std::size_t>(linha) + 1, 0);
        }
        rows[static_cast<std::size_t>(linha)] = index;
    } else {
        mOutside.emplace(Key(linha, coluna), index);
    }
    mMaiorColuna = mCells.empty() ? coluna : std::max(mMaiorColuna, coluna);
    mCells.emplace_back(linha, coluna, mOwner);
    return &mCells.back();
}

bool LedStore::SetAcesa(TLed& led, bool acesa)
{
    if (led.mAcesa == acesa) {
        return false;
    }
    led.mAcesa = acesa;
    const int delta = acesa ? 1 : -1;
    if (InGrid(led.Linha, led.Coluna)) {
        const auto c = static_cast<std::size_t>(led.Coluna);
        if (c >= mLitPerColumn.size()) {
            mLitPerColumn.resize(std::max(c + 1, mLitPerColumn.size() * 2), 0);
        }
        mLitPerColumn[c] += delta;
    } else if ((mLitOutsideGrid[led.Coluna] += delta) == 0) {
        mLitOutsideGrid.erase(led.Coluna);
    }
    return true;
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

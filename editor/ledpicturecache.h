#pragma once

#include <QPixmap>
#include <cstdint>
#include <map>
#include <utility>

#include "aparencialed.h"

// Ready-drawn pictures of one cell, one per look (size, background, LED
// colour, lit or dark, grid colour), so painting a panel is a row of pixmap
// copies instead of thousands of ellipses.
class LedPictureCache final {
public:
    const QPixmap& Picture(const AparenciaLed& aparencia);
    std::size_t Size() const noexcept { return mPictures.size(); }

private:
    static QPixmap Draw(const AparenciaLed& aparencia, int tamanho);
    std::map<std::pair<std::uint64_t, std::uint64_t>, QPixmap> mPictures;
};

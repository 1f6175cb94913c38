#pragma once

#include <QImage>
#include <cstdint>
#include <map>
#include <utility>

#include "aparencialed.h"

// Ready-drawn pictures of one cell, one per look (size, background, LED
// colour, lit or dark, grid colour), so painting a panel is a row of pixel
// copies instead of thousands of ellipses.
class LedPictureCache final {
  public:
    const QImage& Picture(const AparenciaLed& aparencia);
    std::size_t Size() const noexcept { return mPictures.size(); }

  private:
    static QImage Draw(const AparenciaLed& aparencia, int tamanho);
    using Chave = std::pair<std::uint64_t, std::uint64_t>;
    std::map<Chave, QImage> mPictures;
    // Neighbouring cells mostly look alike: the last answer is kept at hand.
    Chave mUltimaChave{~0ull, ~0ull};
    const QImage* mUltima = nullptr;
};

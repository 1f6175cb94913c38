#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// LED states, one bit each, in record order. An export of a large project
// holds the bits of every text at once: a byte per LED would cost eight
// times the memory, and filling fresh memory is much of an export's time.
class LedBits final {
  public:
    void Reserve(std::size_t bits) { mBytes.reserve(mBytes.size() + bits / 8 + 1); }
    void PushBack(bool acesa)
    {
        if ((mCount & 7) == 0) {
            mBytes.push_back(0);
        }
        if (acesa) {
            mBytes.back() = static_cast<std::uint8_t>(mBytes.back() | (0x80u >> (mCount & 7)));
        }
        ++mCount;
    }
    bool operator[](std::size_t i) const noexcept
    {
        return (mBytes[i >> 3] & (0x80u >> (i & 7))) != 0;
    }
    // `quantos` bits (at most 32) from `inicio`, the first the highest;
    // they must lie within the bits.
    std::uint32_t Faixa(std::size_t inicio, std::size_t quantos) const noexcept
    {
        if (quantos == 0) {
            return 0;
        }
        const std::size_t fim = inicio + quantos;
        std::uint64_t janela = 0;
        for (std::size_t b = inicio >> 3; b <= (fim - 1) >> 3; ++b) {
            janela = (janela << 8) | mBytes[b];
        }
        janela >>= ((fim - 1) >> 3) * 8 + 8 - fim;
        return static_cast<std::uint32_t>(janela & ((std::uint64_t{1} << quantos) - 1));
    }
    std::size_t size() const noexcept { return mCount; }
    bool empty() const noexcept { return mCount == 0; }
    void clear() noexcept
    {
        mBytes.clear();
        mCount = 0;
    }
    // "1" or "0" an LED.
    std::string Texto() const
    {
        std::string texto(mCount, '0');
        for (std::size_t i = 0; i < mCount; ++i) {
            if ((*this)[i]) {
                texto[i] = '1';
            }
        }
        return texto;
    }

  private:
    std::vector<std::uint8_t> mBytes;
    std::size_t mCount = 0;
};

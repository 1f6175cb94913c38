#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "tled.h"

// The cells of a matrix in the order they were made. They sit in chunks of
// a thousand that never move, so a cell stays where it was made until
// clear(), and typing a panel, which makes thousands of cells, asks for
// memory a few times only.
class TLeds final {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TLed;
        using difference_type = std::ptrdiff_t;
        using pointer = const TLed*;
        using reference = const TLed&;

        const_iterator(const TLeds* cells, std::size_t index) noexcept
            : mCells(cells), mIndex(index)
        {
        }
        reference operator*() const { return mCells->At(mIndex); }
        pointer operator->() const { return &mCells->At(mIndex); }
        const_iterator& operator++() noexcept
        {
            ++mIndex;
            return *this;
        }
        const_iterator operator++(int) noexcept
        {
            const_iterator before = *this;
            ++mIndex;
            return before;
        }
        bool operator==(const const_iterator& other) const noexcept
        {
            return mIndex == other.mIndex;
        }
        bool operator!=(const const_iterator& other) const noexcept
        {
            return mIndex != other.mIndex;
        }

      private:
        const TLeds* mCells;
        std::size_t mIndex;
    };

    TLeds() = default;
    TLeds(const TLeds&) = delete;
    TLeds& operator=(const TLeds&) = delete;

    std::size_t size() const noexcept { return mSize; }
    bool empty() const noexcept { return mSize == 0; }
    const_iterator begin() const noexcept { return {this, 0}; }
    const_iterator end() const noexcept { return {this, mSize}; }

    TLed& emplace_back(int linha, int coluna, TFlexLed* matriz)
    {
        if (mSize == mChunks.size() * kChunk) {
            mChunks.push_back(std::unique_ptr<Chunk>(new Chunk));
        }
        TLed* led = new (Place(mSize)) TLed(linha, coluna, matriz);
        ++mSize;
        return *led;
    }
    // The chunks stay for the cells made next.
    void clear() noexcept { mSize = 0; }

  private:
    static_assert(std::is_trivially_destructible_v<TLed>, "cells are dropped without a call");
    static constexpr std::size_t kChunk = 1024;
    struct Chunk {
        alignas(TLed) unsigned char bytes[kChunk * sizeof(TLed)];
    };

    unsigned char* Place(std::size_t index) const
    {
        return mChunks[index / kChunk]->bytes + (index % kChunk) * sizeof(TLed);
    }
    const TLed& At(std::size_t index) const
    {
        return *std::launder(reinterpret_cast<const TLed*>(Place(index)));
    }

    std::vector<std::unique_ptr<Chunk>> mChunks;
    std::size_t mSize = 0;
};

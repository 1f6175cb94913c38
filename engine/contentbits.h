#pragma once

#include <string>
#include <string_view>

#include "ledbits.h"

// The LED bits of content texts read a piece at a time: one bit per LED
// record, in record order, character groups skipped. The pieces read as
// one text, so the texts of a record's rotating slots give what their
// concatenation gives without being copied together.
class ContentBits final {
  public:
    // Room for the bits of texts of that many bytes in all.
    void Reserve(std::size_t bytes) { mBits.Reserve(bytes / 6); }
    void Add(std::string_view texto);
    // In the state a record starts in (outside a group, in its first
    // field), a plain LED record read elsewhere gives here the one bit Add
    // would give it.
    bool BetweenRecords() const noexcept { return !mNoGrupo && mCampo == 1; }
    void PushBack(bool acesa) { mBits.PushBack(acesa); }
    LedBits Take() noexcept
    {
        LedBits bits = std::move(mBits);
        mBits.clear();
        return bits;
    }

  private:
    LedBits mBits;
    bool mNoGrupo = false;
    int mCampo = 1;
    bool mTemCaractere = false;
};

#pragma once

#include <string>
#include <string_view>

// The LED bits of content texts read a piece at a time: one '1' or '0' per
// LED record, in record order, character groups skipped. The pieces read as
// one text, so the texts of a record's rotating slots give what their
// concatenation gives without being copied together.
class ContentBits final {
  public:
    // Room for the bits of texts of that many bytes in all.
    void Reserve(std::size_t bytes) { mBits.reserve(mBits.size() + bytes / 6); }
    void Add(std::string_view texto);
    std::string Take() noexcept { return std::move(mBits); }

  private:
    std::string mBits;
    bool mNoGrupo = false;
    int mCampo = 1;
    bool mTemCaractere = false;
};

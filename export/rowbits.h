#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "contentbits.h"
#include "ledbits.h"
#include "memtable.h"
#include "projectfile.h"

// The LED bits of each row's content streams, made while the project file
// is read (as its ProjectFile::ContentSeen): an export then needs neither
// the streams in the table nor a copy of them, only their bits, about a
// tenth of their size. A row is known by its values, which stay where they
// are while the table is not edited.
class RowBits final {
  public:
    struct Content {
        LedBits bits;          // of the non-empty slots, one after another
        int rotatingTexts = 1; // the last slot in use
    };

    explicit RowBits(const store::MemTable& table);

    // `made`, when given, holds the bits of the row's slots already (read
    // with its check); they are taken from it.
    void Take(const store::MemTable::Values& row, const store::ProjectFile::Streams& streams,
              ContentBits* made = nullptr);
    // nullptr for a row the reader did not hand over.
    const Content* Find(const store::MemTable::Values& row) const;

  private:
    std::vector<int> mSlotFields; // CONFIG_PAINEL1..8
    std::unordered_map<const store::MemTable::Values*, Content> mRows;
};

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "usertext.h"

namespace gtfs {

class FeedFiles;

// A column the importer reads from a file of the feed.
struct FeedColumn {
    const char* name;
    bool required;
};

// One row of a feed file, holding only the columns that were asked for.
class FeedRow final {
  public:
    std::int64_t Line() const noexcept { return mLine; }
    // The value of the i-th column asked for, trimmed; empty when the file
    // has no such column or the row is short.
    const std::string& Field(std::size_t column) const { return mValues[column]; }
    // The user's error naming this row's file, line and the i-th column.
    [[noreturn]] void Fail(std::size_t column, const platform::UserText& what) const;

  private:
    friend class FeedTableReader;
    std::string mPath;
    const std::vector<FeedColumn>* mColumns = nullptr;
    std::int64_t mLine = 0;
    std::vector<std::string> mValues;
};

// The most one field and one line of a feed's file may hold: the values
// the importer reads are names and ids of a few dozen characters.
inline constexpr std::size_t kMaxFeedFieldBytes = 16 * 1024;
inline constexpr std::size_t kMaxFeedLineBytes = 64 * 1024;

// Reads `file` as the transit feed format writes it: UTF-8 with or without
// a byte-order mark, "," between fields, quoted fields, a header line naming
// the columns in any order; columns not asked for are skipped. Calls `onRow`
// for every row, in file order, with values in UTF-8. A file whose values
// are not UTF-8 but Windows-1252, as a spreadsheet saves it, is read as
// such and says so once in `warnings`; one that mixes both is refused. A
// missing required column, a header separated by ';', a quote that ends a
// field early, or a field or line beyond the limits above raises the user's
// error naming file, line and column.
void ReadFeedTable(const FeedFiles& feed, const std::string& file,
                   std::vector<platform::UserText>& warnings,
                   const std::vector<FeedColumn>& columns,
                   const std::function<void(const FeedRow&)>& onRow);

} // namespace gtfs

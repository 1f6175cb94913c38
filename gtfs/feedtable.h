#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    int Line() const noexcept { return mLine; }
    // The value of the i-th column asked for, trimmed; empty when the file
    // has no such column or the row is short.
    const std::string& Field(std::size_t column) const { return mValues[column]; }
    // The user's error naming this row's file, line and the i-th column.
    [[noreturn]] void Fail(std::size_t column, const std::string& what) const;

  private:
    friend class FeedTableReader;
    std::string mPath;
    const std::vector<FeedColumn>* mColumns = nullptr;
    int mLine = 0;
    std::vector<std::string> mValues;
};

// Reads `file` as the transit feed format writes it: UTF-8 with or without
// a byte-order mark, "," between fields, quoted fields, a header line naming
// the columns in any order; columns not asked for are skipped. Calls `onRow`
// for every row, in file order. A missing required column, or a value that
// is not UTF-8, raises the user's error naming file, line and column.
void ReadFeedTable(const FeedFiles& feed, const std::string& file,
                   const std::vector<FeedColumn>& columns,
                   const std::function<void(const FeedRow&)>& onRow);

} // namespace gtfs

#include "feedtable.h"

#include "csvrecords.h"
#include "feedfiles.h"
#include "routelistreader.h"
#include "usererror.h"

namespace gtfs {

void FeedRow::Fail(std::size_t column, const std::string& what) const
{
    throw import::ImportError(mPath, mLine, (*mColumns)[column].name, what);
}

// Maps the header to the columns asked for, then fills one FeedRow per
// record, reusing its strings.
class FeedTableReader final {
  public:
    FeedTableReader(std::string path, const std::vector<FeedColumn>& columns,
                    const std::function<void(const FeedRow&)>& onRow)
        : mColumns(columns), mOnRow(onRow)
    {
        mRow.mPath = std::move(path);
        mRow.mColumns = &mColumns;
        mRow.mValues.resize(columns.size());
    }

    void Record(const import::CsvRecord& record)
    {
        if (mIndex.empty()) {
            Header(record);
            return;
        }
        mRow.mLine = record.line;
        for (std::size_t c = 0; c < mColumns.size(); ++c) {
            std::string& value = mRow.mValues[c];
            const int at = mIndex[c];
            if (at < 0 || static_cast<std::size_t>(at) >= record.fields.size()) {
                value.clear();
                continue;
            }
            value = record.fields[static_cast<std::size_t>(at)];
            TrimInPlace(value);
            if (!import::IsUtf8(value)) {
                mRow.Fail(c, "the value is not UTF-8 text");
            }
        }
        mOnRow(mRow);
    }

    void Finish()
    {
        if (mIndex.empty()) {
            throw platform::UserError(mRow.mPath + ": the file has no header line");
        }
    }

  private:
    static void TrimInPlace(std::string& value)
    {
        const auto last = value.find_last_not_of(" \t");
        value.erase(last == std::string::npos ? 0 : last + 1);
        const auto first = value.find_first_not_of(" \t");
        value.erase(0, first == std::string::npos ? value.size() : first);
    }

    void Header(const import::CsvRecord& record)
    {
        mIndex.assign(mColumns.size(), -1);
        for (std::size_t c = 0; c < mColumns.size(); ++c) {
            for (std::size_t f = 0; f < record.fields.size(); ++f) {
                if (import::Trimmed(record.fields[f]) == mColumns[c].name) {
                    mIndex[c] = static_cast<int>(f);
                    break;
                }
            }
            if (mIndex[c] < 0 && mColumns[c].required) {
                throw import::ImportError(mRow.mPath, record.line, mColumns[c].name,
                                          "the header lacks this column");
            }
        }
    }

    const std::vector<FeedColumn>& mColumns;
    const std::function<void(const FeedRow&)>& mOnRow;
    std::vector<int> mIndex; // empty until the header is read
    FeedRow mRow;
};

void ReadFeedTable(const FeedFiles& feed, const std::string& file,
                   const std::vector<FeedColumn>& columns,
                   const std::function<void(const FeedRow&)>& onRow)
{
    const std::string path = feed.PathOf(file);
    FeedTableReader reader(path, columns, onRow);
    import::CsvRecordParser parser(',',
                                   [&](const import::CsvRecord& record) { reader.Record(record);
});
// The byte-order mark may be cut across the first pieces.
std::string start;
bool started = false;
feed.Read(file, [&](std::string_view piece) {
    if (!started) {
        start.append(piece);
        if (start.size() < 3) {
            return;
        }
        started = true;
        parser.Feed(std::string_view(start).substr(start.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0));
        return;
    }
    parser.Feed(piece);
});
if (!started) {
    parser.Feed(std::string_view(start).substr(start == "\xEF\xBB\xBF" ? 3 : 0));
}
parser.Finish(path);
reader.Finish();
} // namespace gtfs

} // namespace gtfs

/*
 * Reads one table of a feed into rows holding only the columns a caller asks for. ReadFeedTable
 * streams the file to a CSV parser after dropping a leading byte-order mark. FeedTableReader takes
 * the first record as the header and maps each asked column to its field. It then refills one
 * shared FeedRow per record, trimmed and decoded to UTF-8, and hands it to the callback. A file
 * read as Windows-1252 adds one warning.
 */
#include "feedtable.h"

#include <algorithm>

#include "cp1252.h"
#include "csvrecords.h"
#include "feedfiles.h"
#include "routelistreader.h"
#include "textparsing.h"
#include "usererror.h"

namespace gtfs {

void FeedRow::Fail(std::size_t column, const platform::UserText& what) const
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
            // A column absent from the header (index -1), or past the end of a short row, gives an
            // empty value, not an error.
            if (at < 0 || static_cast<std::size_t>(at) >= record.fields.size()) {
                value.clear();
                continue;
            }
            value = record.fields[static_cast<std::size_t>(at)];
            TrimInPlace(value);
            Decode(c, value);
        }
        // The same row object is passed for every record, so a callback that keeps a value must
        // copy it.
        mOnRow(mRow);
    }

    void Finish()
    {
        if (mIndex.empty()) {
            throw platform::UserError(
                platform::UserText("GTFS_SEM_CABECALHO", {platform::Utf8Text(mRow.mPath)}));
        }
    }

    // The first line that was not UTF-8, when the file is read as Windows-1252.
    std::int64_t Windows1252Line() const noexcept { return mWindows1252Line; }

  private:
    // A spreadsheet on a Brazilian PC saves Windows-1252: the first value
    // that is not UTF-8 turns the file to it, unless an earlier value was
    // UTF-8 beyond ASCII, which would make the file two encodings at once.
    void Decode(std::size_t column, std::string& value)
    {
        const bool ascii = std::all_of(value.begin(), value.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii) {
            return;
        }
        if (mWindows1252Line == 0 && import::IsUtf8(value)) {
            if (mFirstUtf8Line == 0) {
                mFirstUtf8Line = mRow.mLine;
            }
            return;
        }
        if (mWindows1252Line == 0) {
            if (mFirstUtf8Line != 0) {
                mRow.Fail(column,
                          platform::UserText("GTFS_VALOR_DUAS_CODIFICACOES", {mFirstUtf8Line}));
            }
            mWindows1252Line = mRow.mLine;
        }
        value = platform::Cp1252ToUtf8(value);
    }

    static void TrimInPlace(std::string& value)
    {
        value = std::string(platform::Trim(value, platform::Blanks::SpacesAndTabs));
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
                // A header saved with ';' parses as one field holding the semicolons, and it gets
                // its own message before the missing-column one.
                if (record.fields.size() == 1 && record.fields[0].find(';') != std::string::npos) {
                    throw platform::UserError(platform::UserText("GTFS_PONTO_E_VIRGULA",
                                                                 {platform::Utf8Text(mRow.mPath)}));
                }
                throw import::ImportError(mRow.mPath, record.line, mColumns[c].name,
                                          platform::UserText("IMPORT_COLUNA_AUSENTE"));
            }
        }
    }

    // Both are references, so the column list and the callback must outlive the reader, as they do
    // inside ReadFeedTable.
    const std::vector<FeedColumn>& mColumns;
    const std::function<void(const FeedRow&)>& mOnRow;
    std::vector<int> mIndex; // empty until the header is read
    FeedRow mRow;
    std::int64_t mFirstUtf8Line = 0;
    std::int64_t mWindows1252Line = 0;
};

void ReadFeedTable(const FeedFiles& feed, const std::string& file,
                   std::vector<platform::UserText>& warnings,
                   const std::vector<FeedColumn>& columns,
                   const std::function<void(const FeedRow&)>& onRow)
{
    const std::string path = feed.PathOf(file);
    FeedTableReader reader(path, columns, onRow);
    import::CsvRecordParser parser(
        ',', [&](const import::CsvRecord& record) { reader.Record(record);
}, path,
        {kMaxFeedFieldBytes, kMaxFeedLineBytes, SIZE_MAX});
// The byte-order mark may be cut across the first pieces.
std::string start;
bool started = false;
feed.Read(file, [&](std::string_view piece) {
    // Pieces are gathered until at least three bytes are in hand, so a byte-order mark split over
    // pieces is still recognised and skipped. From then on, pieces go straight to the parser.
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
// A file shorter than three bytes never reached the parser inside the loop, so it is fed whole
// here.
if (!started) {
    parser.Feed(std::string_view(start).substr(start == "\xEF\xBB\xBF" ? 3 : 0));
}
parser.Finish(path);
reader.Finish();
if (const std::int64_t line = reader.Windows1252Line()) {
    warnings.push_back(
        platform::UserText("IMPORT_LIDO_COMO_1252", {platform::Utf8Text(path), line}));
}
} // namespace gtfs

} // namespace gtfs

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "usertext.h"

namespace import {

// Line numbers count in 64 bits: a file of a few gigabytes may pass 2^31
// lines.
using LineNumber = std::int64_t;

struct CsvRecord {
    LineNumber line; // where the record starts, counted from 1
    std::vector<std::string> fields;
};

// Spreadsheets set to Portuguese write ";" between fields, since the comma
// is their decimal mark: the header line tells which one the file uses.
char CsvSeparator(const std::string& text);

// What one record may hold; a record beyond it is refused at once, so a
// hostile line never costs more memory than that.
struct CsvLimits {
    std::size_t fieldBytes = SIZE_MAX;
    std::size_t recordBytes = SIZE_MAX;
    std::size_t fields = SIZE_MAX;
};

// Separated records read piece by piece, so a file of any size is read in
// pieces of any size with the memory of one record; a quoted field may hold
// separators, line breaks and doubled quotes. Blank lines are skipped. A
// quote that closes a field before its end ("ab"c,) raises ImportError
// naming the line and the field's place, rather than joining the two parts.
class CsvRecordParser final {
  public:
    using RecordHandler = std::function<void(const CsvRecord&)>;

    // `path` names the file in errors, such as a record beyond `limits`.
    CsvRecordParser(char separator, RecordHandler onRecord, std::string path = {},
                    CsvLimits limits = {});

    void Feed(std::string_view piece);
    // Ends the last record. An unclosed quote raises ImportError
    // naming `path` and the line where the record starts.
    void Finish(const std::string& path);

  private:
    void Add(char c);
    void EndField();
    void EndRecord();
    [[noreturn]] void Refuse(const platform::UserText& what) const;

    char mSeparator;
    RecordHandler mOnRecord;
    std::string mPath;
    CsvLimits mLimits;
    std::size_t mRecordSize = 0;
    CsvRecord mRecord{1, {}};
    std::string mField;
    bool mQuoted = false;
    bool mQuotePending = false; // a quote inside a quoted field, not yet known to be doubled
    bool mWasQuoted = false;
    bool mClosed = false; // the field's closing quote was read
    LineNumber mLine = 1;
};

// A value quoted in a message: at most 60 characters, then how long it is
// ("… (10485760 bytes)"), so that a huge value never makes a huge message.
// UTF-8 in, UTF-8 out; a character is never cut in two.
platform::Utf8Text QuotedValue(std::string_view utf8);

// The records of a whole text.
std::vector<CsvRecord> ReadCsvRecords(const std::string& text, char separator,
                                      const std::string& path, CsvLimits limits = {});

bool IsUtf8(std::string_view text);

// The text with blanks and tabs removed from both ends.
std::string Trimmed(std::string text);

} // namespace import

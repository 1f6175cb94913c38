#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace import {

struct CsvRecord {
    int line; // where the record starts, counted from 1
    std::vector<std::string> fields;
};

// Spreadsheets set to Portuguese write ";" between fields, since the comma
// is their decimal mark: the header line tells which one the file uses.
char CsvSeparator(const std::string& text);

// Separated records read piece by piece, so a file of any size is read in
// pieces of any size with the memory of one record; a quoted field may hold
// separators, line breaks and doubled quotes. Blank lines are skipped.
class CsvRecordParser final {
  public:
    using RecordHandler = std::function<void(const CsvRecord&)>;

    CsvRecordParser(char separator, RecordHandler onRecord);

    void Feed(std::string_view piece);
    // Ends the last record. An unclosed quote raises ImportError
    // naming `path` and the line where the record starts.
    void Finish(const std::string& path);

  private:
    void EndField();
    void EndRecord();

    char mSeparator;
    RecordHandler mOnRecord;
    CsvRecord mRecord{1, {}};
    std::string mField;
    bool mQuoted = false;
    bool mQuotePending = false; // a quote inside a quoted field, not yet known to be doubled
    bool mWasQuoted = false;
    int mLine = 1;
};

// The records of a whole text.
std::vector<CsvRecord> ReadCsvRecords(const std::string& text, char separator,
                                      const std::string& path);

bool IsUtf8(std::string_view text);

// The text with blanks and tabs removed from both ends.
std::string Trimmed(std::string text);

} // namespace import

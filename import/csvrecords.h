#pragma once

#include <string>
#include <vector>

namespace import {

struct CsvRecord {
    int line; // where the record starts, counted from 1
    std::vector<std::string> fields;
};

// Spreadsheets set to Portuguese write ";" between fields, since the comma
// is their decimal mark: the header line tells which one the file uses.
char CsvSeparator(const std::string& text);

// Separated records; a quoted field may hold separators, line breaks and
// doubled quotes. Blank lines are skipped. An unclosed quote raises
// ImportError naming `path` and the line where the record starts.
std::vector<CsvRecord> ReadCsvRecords(const std::string& text, char separator,
                                      const std::string& path);

// The text with blanks and tabs removed from both ends.
std::string Trimmed(std::string text);

} // namespace import

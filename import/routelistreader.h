#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "csvrecords.h"
#include "importerror.h"
#include "routeline.h"

namespace import {

// The largest route list read: room for every slot of every panel of 9,999
// destinations and as many extras, each with a short text.
inline constexpr std::size_t kMaxRouteListBytes = 64 * 1024 * 1024;
// One line of a route list: eleven columns at the most, and a text in key
// notation as long as the longest scrolling text with a key per column.
inline constexpr CsvLimits kRouteListLimits{1024 * 1024, 1024 * 1024, 64};

// The bytes of the route list at `path`. Only a regular file of at most
// kMaxRouteListBytes is read; anything else raises platform::ReadError
// naming the file and the reason ("there is no such file" too).
std::string ReadRouteListFile(const std::string& path);

// Reads a route list kept in a spreadsheet (columns kind number position
// rows cols text, optionally slot time font division scroll) and types every
// line. A bad line raises ImportError, or with keep-going is kept in
// Problems() while the reading goes on, so that every bad line is named at
// once. Messages quote the file as it was written.
class RouteListReader final {
  public:
    // `path` names the file in messages, as the user wrote it.
    explicit RouteListReader(std::string path);

    void SetKeepGoing(bool keepGoing) noexcept { mKeepGoing = keepGoing; }
    // A list of extras alone, for a project whose destinations come from
    // elsewhere: these positions have destinations.
    void SetDestinationPositions(const std::set<PanelPosition>& positions)
    {
        mDestinationPositionsRead.insert(positions.begin(), positions.end());
    }

    std::vector<RouteLine> Read(std::string text);

    // What the import leaves out or had to assume, line by line.
    const std::vector<platform::UserText>& Warnings() const noexcept { return mWarnings; }
    // Characters typed as their plain form, and characters left out of the
    // signs, each one named in Warnings().
    int PlainLetters() const noexcept { return mPlainLetters; }
    int LeftOut() const noexcept { return mLeftOut; }
    // Every bad line, with keep-going (one problem per line).
    const std::vector<ImportError>& Problems() const noexcept { return mProblems; }

  private:
    void Report(const ImportError& problem);
    void CheckEncodings(const std::vector<std::int64_t>& notUtf8, std::int64_t firstUtf8);
    void ReadHeader(const CsvRecord& header);
    void CheckFieldCount(const CsvRecord& record) const;
    std::string Field(const CsvRecord& record, const std::string& column) const;
    int Number(const CsvRecord& record, const std::string& column, int fallback, int minimum,
               int maximum) const;
    void ReadLine(const CsvRecord& record, RouteLine& line);
    void Type(RouteLine& line, const std::string& text);
    void CheckNumbering(const std::vector<RouteLine>& lines);
    void CheckPanelsHaveDestinations(const std::vector<RouteLine>& lines);

    std::string mPath;
    bool mKeepGoing = false;
    std::vector<platform::UserText> mWarnings;
    int mPlainLetters = 0;
    int mLeftOut = 0;
    std::vector<ImportError> mProblems;
    std::set<std::int64_t> mBadLines;
    // The numbers of each kind and the positions with destinations that were
    // read, bad lines included when they got that far, so that one bad line
    // does not make its number or its panel look missing as well.
    std::map<bool, std::set<int>> mNumbersRead;
    std::set<PanelPosition> mDestinationPositionsRead;
    std::map<std::string, std::size_t> mColumns;
};

} // namespace import

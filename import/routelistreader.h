#pragma once

#include <map>
#include <string>
#include <vector>

#include "csvrecords.h"
#include "routeline.h"
#include "usererror.h"

namespace import {

// A bad value of a route list: "path: line N, column NAME: what is wrong".
class ImportError final : public platform::UserError {
  public:
    ImportError(const std::string& path, int line, const std::string& column,
                const std::string& what);
};

// Reads a route list kept in a spreadsheet (columns kind number position
// rows cols text, optionally slot time font division scroll) and types every
// line; the first bad value raises ImportError.
class RouteListReader final {
  public:
    explicit RouteListReader(std::string path);

    std::vector<RouteLine> Read(std::string text);

    // Characters left out because their font has no glyph for them.
    const std::vector<std::string>& Warnings() const noexcept { return mWarnings; }

  private:
    std::string Field(const CsvRecord& record, const std::string& column) const;
    int Number(const CsvRecord& record, const std::string& column, int fallback, int minimum,
               int maximum) const;
    RouteLine ReadLine(const CsvRecord& record);
    void Type(RouteLine& line, const std::string& keys);
    void CheckNumbering(const std::vector<RouteLine>& lines) const;

    std::string mPath;
    std::vector<std::string> mWarnings;
    bool mUtf8 = true;
    std::map<std::string, std::size_t> mColumns;
};

} // namespace import

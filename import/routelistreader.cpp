#include "routelistreader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <set>
#include <tuple>

#include "cp1252.h"
#include "destinationfields.h"
#include "flexled.h"
#include "keyscript.h"
#include "modeloonibus.h"
#include "routetyping.h"

namespace import {
namespace {

std::string Upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// A whole decimal number in [minimum, maximum]; the reason it is not, or
// an empty text when it is.
std::string ParseWholeNumber(const std::string& text, int minimum, int maximum, int& value)
{
    long long parsed = 0;
    bool negative = false;
    std::size_t i = 0;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i >= text.size()) {
        return "\"" + text + "\" needs a whole number, not \"" + text + "\"";
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return "\"" + text + "\" needs a whole number, not \"" + text + "\"";
        }
        parsed = parsed * 10 + (text[i] - '0');
        if (parsed > INT_MAX) {
            break;
        }
    }
    if (negative) {
        parsed = -parsed;
    }
    if (parsed < minimum || parsed > maximum) {
        return "\"" + text + "\" must lie between " + std::to_string(minimum) + " and "
               + std::to_string(maximum) + ", not " + text;
    }
    value = static_cast<int>(parsed);
    return {};
}

} // namespace

ImportError::ImportError(const std::string& path, int line, const std::string& column,
                         const std::string& what)
    : platform::UserError(path + ": line " + std::to_string(line) + ", column " + column + ": "
                          + what)
{
}

RouteListReader::RouteListReader(std::string path) : mPath(std::move(path))
{
}

std::vector<RouteLine> RouteListReader::Read(std::string text)
{
    // A spreadsheet's UTF-8 starts with a byte-order mark; one saved as
    // Windows-1252 is taken as it is.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        text.erase(0, 3);
    }
    mUtf8 = IsUtf8(text);
    const std::vector<CsvRecord> records = ReadCsvRecords(text, CsvSeparator(text), mPath);
    if (records.empty()) {
        throw platform::UserError(mPath + ": the file has no header line");
    }
    static const std::set<std::string> kKnown = {"kind",     "number", "position", "rows",
                                                 "cols",     "slot",   "time",     "font",
                                                 "division", "scroll", "text"};
    for (std::size_t i = 0; i < records[0].fields.size(); ++i) {
        std::string name = Trimmed(records[0].fields[i]);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (!kKnown.count(name)) {
            throw ImportError(mPath, records[0].line, std::to_string(i + 1),
                              "unknown column \"" + name + "\"");
        }
        if (mColumns.count(name)) {
            throw ImportError(mPath, records[0].line, name, "the column is named twice");
        }
        mColumns[name] = i;
    }
    for (const char* required : {"kind", "number", "position", "rows", "cols", "text"}) {
        if (!mColumns.count(required)) {
            throw ImportError(mPath, records[0].line, required, "the header lacks this column");
        }
    }
    std::vector<RouteLine> lines;
    for (std::size_t r = 1; r < records.size(); ++r) {
        lines.push_back(ReadLine(records[r]));
    }
    CheckNumbering(lines);
    return lines;
}

std::string RouteListReader::Field(const CsvRecord& record, const std::string& column) const
{
    const auto found = mColumns.find(column);
    if (found == mColumns.end() || found->second >= record.fields.size()) {
        return {};
    }
    return Trimmed(record.fields[found->second]);
}

int RouteListReader::Number(const CsvRecord& record, const std::string& column, int fallback,
                            int minimum, int maximum) const
{
    const std::string text = Field(record, column);
    if (text.empty()) {
        if (fallback < minimum) {
            throw ImportError(mPath, record.line, column, "a value is needed");
        }
        return fallback;
    }
    int value = 0;
    const std::string wrong = ParseWholeNumber(text, minimum, maximum, value);
    if (!wrong.empty()) {
        throw ImportError(mPath, record.line, column, wrong);
    }
    return value;
}

RouteLine RouteListReader::ReadLine(const CsvRecord& record)
{
    RouteLine s;
    s.line = record.line;
    const std::string kind = Upper(Field(record, "kind"));
    if (kind != "D" && kind != "E") {
        throw ImportError(mPath, record.line, "kind",
                          "D (destination) or E (extra), not \"" + kind + "\"");
    }
    s.extra = kind == "E";
    s.number = Number(record, "number", -1, 1, 9999);
    const auto position = store::PanelPositionFromCode(Upper(Field(record, "position")));
    if (!position) {
        throw ImportError(mPath, record.line, "position",
                          "unknown position \"" + Field(record, "position")
                              + "\" (F, L, T, A, LA1..LA4, I1..I3)");
    }
    s.position = *position;
    s.rows = Number(record, "rows", -1, 1, 16);
    s.columns = Number(record, "cols", -1, 1, 256);
    s.slot = Number(record, "slot", 1, 1, store::kSlotCount);
    s.time = Number(record, "time", 2, 0, 255);
    s.font = Number(record, "font", store::FontePorLinhas(s.rows), 1, kUltimaFonteUsavel);
    s.division = Number(record, "division", 0, 0, s.columns - 1);
    s.scroll = Number(record, "scroll", 0, 0, 1) == 1;
    if (s.scroll && s.extra) {
        throw ImportError(mPath, record.line, "scroll", "extra messages cannot scroll");
    }
    const std::string text = Field(record, "text");
    Type(s, mUtf8 ? platform::Utf8ToCp1252(text) : text);
    return s;
}

void RouteListReader::Type(RouteLine& line, const std::string& keys)
{
    int beeps = 0;
    try {
        // Say what the matrix leaves out, or it would vanish from the sign unseen.
        beeps = TypeRouteLine(line, keys, [&](char c, const std::string& font) {
            mWarnings.push_back(mPath + ": line " + std::to_string(line.line) + ", column text: \""
                                + std::string(1, c) + "\" has no glyph in the font "
                                + (font.empty() ? std::string("chosen") : font)
                                + "; it is left out");
        });
    } catch (const KeyScriptError& e) {
        throw ImportError(mPath, line.line, "text", e.what());
    }
    if (beeps > 0) {
        throw ImportError(mPath, line.line, "text",
                          "the text does not fit a panel of " + std::to_string(line.rows) + " x "
                              + std::to_string(line.columns) + " in this font");
    }
}

// The numbers of a kind run from 1 without a gap, and one panel's slot
// is given once; the panel's size is the same on all its slots.
void RouteListReader::CheckNumbering(const std::vector<RouteLine>& lines) const
{
    std::map<std::tuple<bool, int, PanelPosition, int>, int> seen;
    std::map<std::tuple<bool, int, PanelPosition>, const RouteLine*> panels;
    std::map<bool, std::set<int>> numbers;
    for (const RouteLine& s : lines) {
        const auto key = std::make_tuple(s.extra, s.number, s.position, s.slot);
        if (seen.count(key)) {
            throw ImportError(mPath, s.line, "slot",
                              "slot " + std::to_string(s.slot)
                                  + " of this panel is already on line "
                                  + std::to_string(seen[key]));
        }
        seen[key] = s.line;
        const RouteLine*& first = panels[std::make_tuple(s.extra, s.number, s.position)];
        if (first && (first->rows != s.rows || first->columns != s.columns)) {
            throw ImportError(mPath, s.line, first->rows != s.rows ? "rows" : "cols",
                              "the panel's other slot on line " + std::to_string(first->line)
                                  + " has another size");
        }
        if (first && (first->division != s.division || first->scroll != s.scroll)) {
            throw ImportError(mPath, s.line, first->division != s.division ? "division" : "scroll",
                              "the panel's other slot on line " + std::to_string(first->line)
                                  + " differs");
        }
        if (!first) {
            first = &s;
        }
        numbers[s.extra].insert(s.number);
    }
    for (const auto& [extra, used] : numbers) {
        int expected = 1;
        for (int number : used) {
            if (number != expected) {
                const auto firstAfter =
                    // A copy: clang before 16 cannot capture a structured binding.
                    std::find_if(lines.begin(), lines.end(), [&, kind = extra](const RouteLine& s) {
                        return s.extra == kind && s.number == number;
                    });
                throw ImportError(mPath, firstAfter->line, "number",
                                  std::string(extra ? "extra " : "destination ")
                                      + std::to_string(expected) + " is missing before "
                                      + std::to_string(number));
            }
            ++expected;
        }
    }
}

} // namespace import

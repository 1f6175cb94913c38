/*
 * Keeps a profile file as a vector of its lines and answers every read by scanning them.
 * FindSection finds the first header whose name matches regardless of ASCII case, and FindKey
 * scans from there to the next header; ReadString, ValueExists and ReadSection build on those two.
 * WriteString edits the lines in memory and sets mModified. UpdateFile joins the lines with CR LF
 * and writes the whole file only when that flag is set, then clears it.
 */
#include "inifile.h"

#include <unordered_set>

#include "readfile.h"
#include "savefile.h"
#include "textparsing.h"

namespace platform {
namespace {

// A profile file's lines lose the blanks around their names and values.
std::string_view Trim(std::string_view text)
{
    return platform::Trim(text, Blanks::LineBlanks);
}

char Lower(char c)
{
    // Only ASCII letters fold, so bytes above 0x7F must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The name of a "[section]" line, or false.
bool SectionName(std::string_view line, std::string_view& name)
{
    // Text after the first ']' is ignored, so "[Fonts] ; note" names "Fonts"; "[]" yields an empty
    // name.
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') {
        return false;
    }
    const auto close = line.find(']');
    if (close == std::string_view::npos) {
        return false;
    }
    name = Trim(line.substr(1, close - 1));
    return true;
}

// The key and raw value of a "key=value" line, or false.
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value)
{
    // The key ends at the first '=', so the value may itself hold '='; a name starting with ';'
    // marks a comment line and never counts as a key.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    key = Trim(line.substr(0, equals));
    if (key.empty() || key.front() == ';') {
        return false;
    }
    // The value stays raw here; CleanValue trims it and strips quotes only when it is read.
    value = line.substr(equals + 1);
    return true;
}

} // namespace

IniFile::IniFile(std::string path) : mPath(std::move(path))
{
    std::string bytes;
    // A missing file leaves mLines empty, so every read gives its default and the first write
    // creates the section.
    if (!ReadRegularFile(mPath, kMaxBytes, bytes)) {
        return;
    }
    // Lines end in CR LF, LF or a lone CR, as editors of any system leave them.
    size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        mLines.push_back(bytes.substr(start, end - start));
        // Each CR or LF ends one line, except that CR LF counts once: "a\r\nb" gives "a","b",
        // "a\n\nb" keeps an empty middle line, and a final line end adds no empty line.
        start = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size()
            && bytes[start] == '\n') {
            ++start;
        }
    }
}

std::string IniFile::CleanValue(std::string_view raw)
{
    std::string_view value = Trim(raw);
    // Quotes go only when both ends hold the same quote character: "\"x\"" becomes x, while "\"x'"
    // and a lone quote stay as they are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

long IniFile::FindSection(std::string_view section) const
{
    std::string_view name;
    for (size_t i = 0; i < mLines.size(); ++i) {
        // The first matching header wins; keys under a later repeat of the same header are never
        // found.
        if (SectionName(mLines[i], name) && SameName(name, Trim(section))) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

long IniFile::FindKey(long header, std::string_view key) const
{
    std::string_view name;
    std::string_view lineKey;
    std::string_view value;
    key = Trim(key);
    // The scan ends at the next header, so a key is found only in its own section, and the first
    // of several equal keys wins.
    for (size_t i = static_cast<size_t>(header) + 1; i < mLines.size(); ++i) {
        if (SectionName(mLines[i], name)) {
            break;
        }
        if (KeyValue(mLines[i], lineKey, value) && SameName(lineKey, key)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const
{
    const long header = FindSection(section);
    const long line = header < 0 ? -1 : FindKey(header, key);
    if (line < 0) {
        return std::string(defaultValue);
    }
    std::string_view lineKey;
    std::string_view value;
    // FindKey already proved that this line parses, so the result needs no check.
    KeyValue(mLines[static_cast<size_t>(line)], lineKey, value);
    return CleanValue(value);
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const
{
    const long header = FindSection(section);
    return header >= 0 && FindKey(header, key) >= 0;
}

bool IniFile::SectionExists(std::string_view section) const
{
    return FindSection(section) >= 0;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const
{
    std::vector<std::string> keys;
    const long header = FindSection(section);
    if (header < 0) {
        return keys;
    }
    std::string_view name;
    std::string_view key;
    std::string_view value;
    for (size_t i = static_cast<size_t>(header) + 1; i < mLines.size(); ++i) {
        if (SectionName(mLines[i], name)) {
            break;
        }
        if (KeyValue(mLines[i], key, value)) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

std::vector<IniFile::Entry> IniFile::Entries() const
{
    std::vector<Entry> entries;
    // Section names seen so far, lower case: a hash set keeps a file of many
    // sections linear.
    std::unordered_set<std::string> seen;
    std::string_view section;
    bool inSection = false; // lines before the first header belong to no section
    bool first = true;
    std::string_view name;
    std::string_view key;
    std::string_view value;
    for (const auto& line : mLines) {
        if (SectionName(line, name)) {
            section = name;
            inSection = true;
            std::string lower(name);
            for (char& c : lower) {
                c = Lower(c);
            }
            // `first` holds for every key up to the next header; insert returns false for a name
            // already seen, such as a second "[A]" after "[a]".
            first = seen.insert(std::move(lower)).second;
        } else if (inSection && KeyValue(line, key, value)) {
            entries.push_back({std::string(section), std::string(key), CleanValue(value), first});
        }
    }
    return entries;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string keyName(Trim(key));
    // The value goes in as given, untrimmed and unquoted; reads clean it again.
    const std::string newLine = keyName + "=" + std::string(value);
    const long header = FindSection(section);
    if (header < 0) {
        mLines.push_back("[" + std::string(Trim(section)) + "]");
        mLines.push_back(newLine);
        mModified = true;
        return;
    }
    const long line = FindKey(header, keyName);
    if (line >= 0) {
        std::string& existing = mLines[static_cast<size_t>(line)];
        // Rewriting an identical line leaves mModified unchanged, so UpdateFile has nothing to
        // write.
        if (existing != newLine) {
            existing = newLine;
            mModified = true;
        }
        return;
    }
    // After the section's last non-blank line.
    size_t end = static_cast<size_t>(header) + 1;
    size_t insertAt = end;
    std::string_view name;
    // insertAt follows the last non-blank line, so blank lines before the next header stay below
    // the new key: for "[a]", "x=1", "", "[b]" the new line goes to index 2.
    for (; end < mLines.size() && !SectionName(mLines[end], name); ++end) {
        if (!Trim(mLines[end]).empty()) {
            insertAt = end + 1;
        }
    }
    mLines.insert(mLines.begin() + static_cast<long>(insertAt), newLine);
    mModified = true;
}

void IniFile::UpdateFile()
{
    if (!mModified) {
        return;
    }
    std::string bytes;
    for (const auto& line : mLines) {
        bytes += line;
        // Every line ends in CR LF, the last one included.
        bytes += "\r\n";
    }
    // A file this reader would refuse is not written.
    if (bytes.size() > kMaxBytes) {
        throw WriteError(mPath);
    }
    WriteFileAtomically(mPath, bytes);
    // The flag is cleared only after the write returns, so a write that throws leaves the changes
    // pending.
    mModified = false;
}

std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view defaultValue)
{
    return IniFile(path).ReadString(section, key, defaultValue);
}

void WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value)
{
    IniFile file(path);
    file.WriteString(section, key, value);
    // Writing the same bytes again is skipped, so a read-only file whose
    // value is already in place reads without error.
    file.UpdateFile();
}

} // namespace platform

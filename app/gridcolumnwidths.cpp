/*
 * Keeps column widths per grid section in an INI file, and falls back to an in-memory map when the
 * file cannot be read or written. Read checks the session map first and then the file. Write
 * erases the session entry once the file takes the value, so a later Read goes back to the file.
 */
#include "gridcolumnwidths.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "inifile.h"
#include "programdir.h"
#include "readfile.h"
#include "savefile.h"

namespace {

// Field names compare as the file's keys do, without regard to case.
std::string Key(std::string field)
{
    for (char& c : field) {
        // The cast to unsigned char is needed because std::toupper on a negative char value is
        // undefined.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return field;
}

} // namespace

GridColumnWidths::GridColumnWidths(std::string section) : mSection(std::move(section))
{
}

std::string GridColumnWidths::FilePath()
{
    // The directory keeps its case: folders on this system are case-sensitive.
    return platform::ProgramDirectory() + "CONFIG_GRIDS.INI";
}

std::optional<int> GridColumnWidths::ReadFile(const std::string& field) const
{
    try {
        const platform::IniFile file(FilePath());
        // A missing key and an empty value both count as absent.
        if (!file.ValueExists(mSection, field)) {
            return std::nullopt;
        }
        const std::string text = file.ReadString(mSection, field, "");
        if (text.empty()) {
            return std::nullopt;
        }
        // errno is reset so that an ERANGE left by an earlier call is not taken as this
        // conversion's overflow.
        errno = 0;
        char* end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        // "120" gives 120, while "120px", "0", "-5" or a number past INT_MAX give nothing.
        if (*end != '\0' || errno == ERANGE || value <= 0 || value > INT_MAX) {
            return std::nullopt;
        }
        return static_cast<int>(value);
    } catch (const platform::ReadError&) {
        return std::nullopt;
    }
}

std::optional<int> GridColumnWidths::Read(const std::string& field) const
{
    const auto kept = mSession.find(Key(field));
    if (kept != mSession.end()) {
        return kept->second;
    }
    return ReadFile(field);
}

void GridColumnWidths::Write(const std::string& field, int width)
{
    try {
        platform::WriteProfileString(FilePath(), mSection, field, std::to_string(width));
        mSession.erase(Key(field));
    } catch (const platform::ReadError&) {
        mSession[Key(field)] = width;
    } catch (const platform::WriteError&) {
        mSession[Key(field)] = width;
    }
}

bool GridColumnWidths::ReadOrPropose(const std::string& field, int& width)
{
    if (const auto stored = Read(field)) {
        width = *stored;
        return true;
    }
    // A zero proposal is not stored, and the call still returns false.
    if (width != 0) {
        Write(field, width);
    }
    return false;
}

#include "gridcolumnwidths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "inifile.h"
#include "programdir.h"

GridColumnWidths::GridColumnWidths(std::string section) : mSection(std::move(section))
{
}

std::string GridColumnWidths::FilePath()
{
    // The directory keeps its case: folders on this system are case-sensitive.
    return platform::ProgramDirectory() + "CONFIG_GRIDS.INI";
}

std::optional<int> GridColumnWidths::Read(const std::string& field) const
{
    const platform::IniFile file(FilePath());
    if (!file.ValueExists(mSection, field)) {
        return std::nullopt;
    }
    const std::string text = file.ReadString(mSection, field, "");
    if (text.empty()) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value <= 0 || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void GridColumnWidths::Write(const std::string& field, int width) const
{
    platform::WriteProfileString(FilePath(), mSection, field, std::to_string(width));
}

bool GridColumnWidths::ReadOrPropose(const std::string& field, int& width) const
{
    if (const auto stored = Read(field)) {
        width = *stored;
        return true;
    }
    if (width != 0) {
        Write(field, width);
    }
    return false;
}

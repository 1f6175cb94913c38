#pragma once

#include <optional>
#include <string>

// The widths the user gave the columns of a grid, kept in CONFIG_GRIDS.INI
// beside the executable under one section per grid ("<window>_<grid>"), one
// key per column field name, so a project opened later shows them again.
class GridColumnWidths final {
  public:
    explicit GridColumnWidths(std::string section);

    static std::string FilePath();
    const std::string& Section() const noexcept { return mSection; }

    // The stored width of the field, or nothing. A value that is not a
    // positive whole number of pixels counts as absent, so a hand-edited
    // file can never hide a column.
    std::optional<int> Read(const std::string& field) const;
    // Raises platform::WriteError when the file cannot be written.
    void Write(const std::string& field, int width) const;

    // The stored width replaces the proposal (true); without one, a non-zero
    // proposal is stored for next time (false).
    bool ReadOrPropose(const std::string& field, int& width) const;

  private:
    std::string mSection;
};

#pragma once

#include <map>
#include <optional>
#include <string>

// The widths the user gave the columns of a grid, kept in CONFIG_GRIDS.INI
// beside the executable under one section per grid ("<window>_<grid>"), one
// key per column field name, so a project opened later shows them again.
//
// The widths only dress the grid: when the file cannot be read or written
// (read-only, a folder, a FIFO), they are kept for this session instead and
// nothing stops; a file that cannot be read is never written over.
class GridColumnWidths final {
  public:
    explicit GridColumnWidths(std::string section);

    static std::string FilePath();
    const std::string& Section() const noexcept { return mSection; }

    // The width of the field, kept for the session or stored, or nothing. A
    // value that is not a positive whole number of pixels counts as absent,
    // so a hand-edited file can never hide a column.
    std::optional<int> Read(const std::string& field) const;
    void Write(const std::string& field, int width);

    // The kept width replaces the proposal (true); without one, a non-zero
    // proposal is kept for next time (false).
    bool ReadOrPropose(const std::string& field, int& width);

  private:
    std::optional<int> ReadFile(const std::string& field) const;

    std::string mSection;
    // Widths the file could not take, by field name in upper case.
    std::map<std::string, int> mSession;
};

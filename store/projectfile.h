#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace store {

class MemTable;

// The ".ov1" project file: an SQLite database holding the destination
// table as one SQL table of the same name, one column per stored field.
class ProjectFile final {
  public:
    // Marks our databases, so that another program's SQLite file is refused.
    static constexpr std::int32_t kApplicationId = 0x4C54524F; // "LTRO"

    // Every row, both kinds and placeholders, in the table's order. The
    // file appears whole or not at all; raises platform::WriteError. A
    // value beyond the limits the reader holds a file to (projectlimits.h)
    // raises platform::UserError naming its number and panel, before
    // anything is written.
    static void Write(const MemTable& table, const std::string& path);

    // Appends and posts one row per file row into an open, empty table with
    // the destination fields, matching columns by name. Raises
    // NotAProjectFile for anything that is not a readable project, and
    // platform::ReadError for a path that is no regular file. Returns the
    // stored fields the file has no column for, in the table's order: they
    // load as null, and the caller says so.
    static std::vector<std::string> Read(const std::string& path, MemTable& table);
};

} // namespace store

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memtable.h"

namespace store {

// The page of a project file a save writes: SQLite's largest, so that a
// large project goes to the disk in few, long writes.
inline constexpr int kProjectPageBytes = 65536;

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
    // `contents` puts into `bytes` the content stream of a row's blob field
    // that the table does not hold itself, and returns true; false leaves
    // the table's value. A writer of thousands of panels keeps them packed
    // and makes each stream only as its row is written; such a stream is
    // held against the reader's limits as it is made.
    using ContentSource =
        std::function<bool(const MemTable::Values& row, int field, std::string& bytes)>;
    // Told now and then how many of the rows are written, and once more
    // when all are; what it does runs between two rows.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;
    static void Write(const MemTable& table, const std::string& path,
                      const ContentSource& contents = {}, const Progress& progress = {});

    // Asked for each row, with its other fields already set in the table's
    // insert buffer (MemTable::Get), whether its content streams are read.
    using ContentWanted = std::function<bool(const MemTable& table)>;
    // Handed each row whose streams are not wanted, as posted, with its
    // content streams by field number (nullopt for a null one and for the
    // other fields): the bytes where SQLite holds them, valid during the
    // call only. A caller that needs every stream once reads them so
    // without keeping the file's bytes twice.
    using Streams = std::vector<std::optional<std::string_view>>;
    using ContentSeen = std::function<void(const MemTable::Values& row, const Streams& streams)>;

    // Appends and posts one row per file row into an open, empty table with
    // the destination fields, matching columns by name. Raises
    // NotAProjectFile for anything that is not a readable project, and
    // platform::ReadError for a path that is no regular file. Returns the
    // stored fields the file has no column for, in the table's order: they
    // load as null, and the caller says so.
    // With `wanted`, only the rows it accepts get their content streams
    // (CONFIG_PAINEL1..8); the others hold null there, so such a table
    // serves looking at a large project and must never be saved. `seen`
    // is handed the streams of the others.
    static std::vector<std::string> Read(const std::string& path, MemTable& table,
                                         const ContentWanted& wanted = {},
                                         const ContentSeen& seen = {});
};

} // namespace store

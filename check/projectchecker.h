#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contentbits.h"
#include "memtable.h"
#include "projectcheck.h"
#include "projectfile.h"

// The check of a project taken one row at a time, as the rows are read:
// each row's content streams are looked at when the row is handed over and
// need not stay anywhere after. The rules between rows run at the end, on
// the rows' other fields, which the table keeps.
class ProjectChecker final {
  public:
    // The stream of a rotating slot 1..8, or none.
    using SlotText = std::function<std::optional<std::string_view>(int slot)>;

    // `table` is the destination table the rows belong to; it must outlive
    // the checker, and its rows must stay where they are until Finish.
    ProjectChecker(const store::MemTable& table, const CheckScope& scope);
    ~ProjectChecker();
    ProjectChecker(const ProjectChecker&) = delete;
    ProjectChecker& operator=(const ProjectChecker&) = delete;

    // With `bits`, the LED bits of the row's slots are added to them as its
    // texts are read; true when they were (false for a row the check does
    // not read, whose bits are then still to be made).
    bool Take(const store::MemTable::Values& values, const SlotText& slotText,
              ContentBits* bits = nullptr);
    // A row as the project file's reader hands it over, with its streams
    // (a ProjectFile::ContentSeen).
    bool Take(const store::MemTable::Values& values, const store::ProjectFile::Streams& streams,
              ContentBits* bits = nullptr);
    // The rows on `positions` only; `missingColumns` are those the project
    // file lacks. Call once.
    CheckReport Finish(const std::vector<PanelPosition>& positions,
                       const std::vector<std::string>& missingColumns);

  private:
    struct State;
    std::unique_ptr<State> mState;
};

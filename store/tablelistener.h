#pragma once

namespace store {

enum class TableChange {
    Reset,       // rows appeared, went or moved: read the whole view again
    RowChanged,  // the current row's values changed where it stands
    CursorMoved, // another row became current
    StateChanged // browse, edit or insert state changed
};

class MemTable;

// A view of a table (the destination grid) follows it through this.
class TableListener {
  public:
    virtual ~TableListener() = default;
    virtual void TableChanged(const MemTable& table, TableChange change) = 0;
};

} // namespace store

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fielddef.h"
#include "tablelistener.h"

namespace store {

// A small in-memory table: typed nullable fields, an ordered index that can
// be switched off, a row filter, a cursor over the rows the filter lets
// through, and the edit / insert / post / cancel cycle of one row at a time.
// Views follow it through TableListener; a walk can pause them.
class MemTable final {
  public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Values = std::vector<Value>;
    using Bookmark = std::uint64_t; // 0 is no row
    using FilterFunction = std::function<bool(const Values&)>;
    using CalcFunction = std::function<void(Values&)>;
    using Hook = std::function<void()>;

    explicit MemTable(std::string name, std::vector<FieldDef> fields);
    ~MemTable();
    MemTable(const MemTable&) = delete;
    MemTable& operator=(const MemTable&) = delete;

    const std::string& Name() const noexcept { return mName; }

    // ---- Fields ----
    int FieldCount() const noexcept { return static_cast<int>(mFields.size()); }
    const FieldDef& Field(int index) const { return mFields.at(static_cast<std::size_t>(index)); }
    const std::vector<FieldDef>& Fields() const noexcept { return mFields; }
    int FieldIndex(std::string_view name) const noexcept; // -1 when unknown
    int RequireField(std::string_view name) const;        // throws TableError

    // ---- Open and close ----
    void Open();  // empty, in browse state; an open table keeps its rows
    void Close(); // discards every row
    bool IsOpen() const noexcept { return mState != State::Inactive; }
    State CurrentState() const noexcept { return mState; }

    // ---- Order and filter ----
    // Ascending on the fields, nulls first; rows with equal keys keep the
    // order they were added in.
    void SetIndexFields(const std::vector<std::string>& names);
    void SetIndexActive(bool active);
    bool IndexActive() const noexcept { return mIndexActive; }
    void SetFilter(FilterFunction filter);
    void SetFiltered(bool filtered);
    bool Filtered() const noexcept { return mFiltered; }
    void Refilter(); // the filter's answer changed for some rows

    // ---- Cursor over the visible rows ----
    int RecordCount() const noexcept { return static_cast<int>(mView.size()); }
    bool IsEmpty() const noexcept { return mView.empty(); }
    int Position() const noexcept { return mPos; } // -1 when empty
    bool Eof() const noexcept { return mEof; }
    bool Bof() const noexcept { return mBof; }
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveTo(int position);
    // First visible row whose fields equal the values (null equals null).
    bool Locate(const std::vector<std::pair<int, Value>>& keys);
    // The positions [first, last) of the visible rows that can match the
    // keys: those whose leading index fields equal them (every row when the
    // keys fix no leading index field). The other keys are not checked.
    // Reads the view as it stands: a pending edit is not posted.
    std::pair<int, int> Range(const std::vector<std::pair<int, Value>>& keys) const;
    Bookmark CurrentBookmark() const noexcept;
    bool GotoBookmark(Bookmark bookmark);

    // ---- Values of the current row (the edit buffer while editing) ----
    const Value& Get(int field) const;
    const Value& Get(std::string_view name) const { return Get(RequireField(name)); }
    // Only in edit or insert state; the value is converted to the field's type.
    void Set(int field, Value value);
    void Set(std::string_view name, Value value) { Set(RequireField(name), std::move(value)); }

    // ---- Editing ----
    void Edit();   // the current row; nothing when already editing
    void Append(); // a new row with the defaults, in insert state
    void Post();
    void Cancel();
    void Delete(); // the current row
    // Posts a pending edit before the cursor moves, as a navigation does.
    void CheckBrowseMode();

    // A visible row's stored values, without moving the cursor.
    const Values& RowAt(int position) const;
    // The row the last Post stored, visible or not; null before any post.
    const Values* LastPosted() const noexcept
    {
        return mLastPosted ? &mLastPosted->values : nullptr;
    }
    // Replaces this table's rows by the other's (same fields), keeping the
    // other's current row; the other is left closed.
    void TakeRowsFrom(MemTable& other);

    // Every row, filter or not, in index order (natural order when the
    // index is off): what a save writes.
    std::vector<const Values*> AllRows() const;

    // Keeps count of the stored rows, filter or not, whose Boolean field is
    // true, so that a search for the few such rows can be skipped when there
    // are none.
    void CountTrue(int field);
    int TrueCount() const noexcept { return mTrueCount; }

    // ---- Hooks ----
    void SetCalcFunction(CalcFunction calc) { mCalc = std::move(calc); }
    void SetAfterPost(Hook hook) { mAfterPost = std::move(hook); }

    // ---- Notifications ----
    void AddListener(TableListener* listener);
    void RemoveListener(TableListener* listener);
    // Nested; the last resume sends one Reset when anything happened meanwhile.
    void SuspendNotifications() noexcept { ++mSuspended; }
    void ResumeNotifications();
    bool NotificationsSuspended() const noexcept { return mSuspended > 0; }

    // Converts a value to a field's type the way a typed field setter does:
    // text to integer, integer to Boolean (non-zero is true), numbers to
    // text; texts longer than the field's size are cut.
    static Value Convert(const FieldDef& field, Value value);

  private:
    struct Row {
        Bookmark id;
        Values values;
    };

    void RequireOpen() const;
    void RequireBrowse() const;
    bool Passes(const Row& row) const;
    bool Less(const Row& a, const Row& b) const;
    template <typename RowPointer> void SortRows(std::vector<RowPointer>& rows) const;
    void RebuildView();
    void PlaceInView(Row* row);
    int ViewIndexOf(const Row* row) const noexcept;
    std::pair<int, int> IndexRange(const std::vector<std::pair<int, Value>>& keys) const;
    Row* RowWithId(Bookmark id) const noexcept;
    int Counted(const Values& values) const noexcept;
    // The view row at `position` stands between its neighbours in index order.
    bool InOrderAt(int position) const;
    void SetCursor(int position);
    void Notify(TableChange change);

    std::string mName;
    std::vector<FieldDef> mFields;
    std::vector<std::pair<std::string, int>> mFieldsByName; // sorted by name
    std::vector<std::unique_ptr<Row>> mRows;                // natural (insertion) order: ids ascend
    std::vector<Row*> mView;                                // visible rows, in index order
    std::vector<int> mIndexFields;
    bool mIndexActive = false;
    FilterFunction mFilter;
    bool mFiltered = false;
    int mPos = -1;
    bool mEof = true;
    bool mBof = true;
    State mState = State::Inactive;
    Values mBuffer;
    Row* mEditing = nullptr;
    Row* mLastPosted = nullptr;
    Bookmark mNextId = 1;
    CalcFunction mCalc;
    Hook mAfterPost;
    std::vector<TableListener*> mListeners;
    int mSuspended = 0;
    bool mPending = false;
    int mCountedField = -1;
    int mTrueCount = 0;
};

} // namespace store

/*
 * Keeps rows in insertion order, each with an ascending id that serves as its bookmark, and keeps
 * a sorted vector of pointers to the rows the filter lets through, ordered by the index fields and
 * then by id. Every change to the order, the filter or the rows rebuilds or patches that view, and
 * the cursor is a position in it. Edits go into a buffer that Post writes back, re-placing the row
 * in the view. Navigation first posts any pending edit through CheckBrowseMode. Listeners hear
 * about each change unless notifications are suspended.
 */
#include "memtable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "tableerror.h"
#include "trimmed.h"

namespace store {
namespace {

// Static, so Get can return a reference to it when the view is empty.
const Value kNull{};

// Values holding different alternatives order by their alternative index. Two values of one
// alternative other than integer, Boolean or text, two nulls for example, compare equal.
int Compare(const Value& a, const Value& b)
{
    if (a.index() != b.index()) {
        return a.index() < b.index() ? -1 : 1;
    }
    if (const auto* x = std::get_if<std::int32_t>(&a)) {
        const auto y = std::get<std::int32_t>(b);
        return *x < y ? -1 : (*x > y ? 1 : 0);
    }
    if (const auto* x = std::get_if<bool>(&a)) {
        const bool y = std::get<bool>(b);
        // false sorts before true.
        return *x == y ? 0 : (*x ? 1 : -1);
    }
    if (const auto* x = std::get_if<std::string>(&a)) {
        return x->compare(std::get<std::string>(b)) < 0 ? -1
                                                        : (*x == std::get<std::string>(b) ? 0 : 1);
    }
    return 0;
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        // The cast to unsigned char keeps std::tolower defined for bytes above 127.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

[[noreturn]] void BadValue(const FieldDef& field, const std::string& shown)
{
    throw TableError("'" + shown + "' is not a valid value for field " + field.name);
}

} // namespace

// Builds the name lookup that FieldIndex searches.
MemTable::MemTable(std::string name, std::vector<FieldDef> fields)
    : mName(std::move(name)), mFields(std::move(fields))
{
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        mFieldsByName.emplace_back(mFields[i].name, static_cast<int>(i));
    }
    // Stable: of two fields of one name, the first is found, as a scan finds it.
    std::stable_sort(mFieldsByName.begin(), mFieldsByName.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

MemTable::~MemTable() = default;

int MemTable::FieldIndex(std::string_view name) const noexcept
{
    // Callers name fields at every read and write: a binary search by name.
    const auto found = std::lower_bound(
        mFieldsByName.begin(), mFieldsByName.end(), name,
        [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
    return found == mFieldsByName.end() || found->first != name ? -1 : found->second;
}

int MemTable::RequireField(std::string_view name) const
{
    const int index = FieldIndex(name);
    if (index < 0) {
        throw TableError(mName + ": field " + std::string(name) + " not found");
    }
    return index;
}

// Nulls pass through for every type. Any other value either comes back in the field's type or
// throws TableError.
Value MemTable::Convert(const FieldDef& field, Value value)
{
    if (IsNull(value)) {
        return value;
    }
    switch (field.type) {
    case FieldType::Integer:
        if (const auto* b = std::get_if<bool>(&value)) {
            return static_cast<std::int32_t>(*b ? 1 : 0);
        }
        if (const auto* s = std::get_if<std::string>(&value)) {
            // Integer text must be a whole number once trimmed. " 42 " gives 42. "4x", "", "+5"
            // and values outside 32 bits throw, because from_chars rejects a leading plus and
            // reports overflow through ec.
            const std::string text = Trimmed(*s);
            std::int32_t number = 0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, number);
            if (text.empty() || ec != std::errc() || ptr != end) {
                BadValue(field, *s);
            }
            return number;
        }
        return value;
    case FieldType::Boolean:
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            return *i != 0;
        }
        if (const auto* s = std::get_if<std::string>(&value)) {
            // Case-insensitive, so " TRUE " is accepted, while "yes" throws.
            const std::string text = Lower(Trimmed(*s));
            if (text == "true" || text == "1") {
                return true;
            }
            if (text == "false" || text == "0") {
                return false;
            }
            BadValue(field, *s);
        }
        return value;
    case FieldType::Text:
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            value = std::to_string(*i);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            value = std::string(*b ? "True" : "False");
        }
        if (auto& text = std::get<std::string>(value);
            field.size > 0 && text.size() > static_cast<std::size_t>(field.size)) {
            // A text field of size 3 given the integer 12345 stores "123". A size of 0 or less
            // means no limit.
            text.resize(static_cast<std::size_t>(field.size));
        }
        return value;
    case FieldType::Blob:
        if (!std::holds_alternative<std::string>(value)) {
            throw TableError("field " + field.name + " holds bytes, not a number");
        }
        return value;
    }
    return value;
}

void MemTable::RequireOpen() const
{
    if (mState == State::Inactive) {
        throw TableError(mName + ": the table is closed");
    }
}

void MemTable::RequireBrowse() const
{
    RequireOpen();
    if (mState != State::Browse) {
        throw TableError(mName + ": a row is being edited");
    }
}

// A second Open keeps the rows and the cursor. A first Open leaves the view empty, so the cursor
// is -1 with Eof and Bof set.
void MemTable::Open()
{
    if (IsOpen()) {
        return;
    }
    mState = State::Browse;
    SetCursor(-1);
    Notify(TableChange::Reset);
}

// A pending edit is dropped, not posted. mNextId is not reset, so ids stay unique across a close.
void MemTable::Close()
{
    if (!IsOpen()) {
        return;
    }
    mState = State::Inactive;
    mEditing = nullptr;
    mBuffer.clear();
    mView.clear();
    mRows.clear();
    mTrueCount = 0;
    mLastPosted = nullptr;
    mPos = -1;
    mEof = mBof = true;
    Notify(TableChange::Reset);
}

// Every name is resolved before anything changes, so an unknown name throws and leaves the old
// index in place.
void MemTable::SetIndexFields(const std::vector<std::string>& names)
{
    std::vector<int> fields;
    for (const std::string& name : names) {
        fields.push_back(RequireField(name));
    }
    mIndexFields = std::move(fields);
    mIndexActive = true;
    RebuildView();
}

void MemTable::SetIndexActive(bool active)
{
    if (active == mIndexActive) {
        return;
    }
    mIndexActive = active;
    RebuildView();
}

void MemTable::SetFilter(FilterFunction filter)
{
    mFilter = std::move(filter);
    RebuildView();
}

void MemTable::SetFiltered(bool filtered)
{
    if (filtered == mFiltered) {
        return;
    }
    mFiltered = filtered;
    RebuildView();
}

void MemTable::Refilter()
{
    RebuildView();
}

bool MemTable::Passes(const Row& row) const
{
    return !mFiltered || !mFilter || mFilter(row.values);
}

bool MemTable::Less(const Row& a, const Row& b) const
{
    if (mIndexActive) {
        for (int field : mIndexFields) {
            const int c = Compare(a.values[static_cast<std::size_t>(field)],
                                  b.values[static_cast<std::size_t>(field)]);
            if (c != 0) {
                return c < 0;
            }
        }
    }
    return a.id < b.id;
}

template <typename RowPointer> void MemTable::SortRows(std::vector<RowPointer>& rows) const
{
    // Rows read from a file come in index order already, as they were
    // written: a look over them is all they cost.
    const auto less = [this](const Row* a, const Row* b) { return Less(*a, *b); };
    if (!std::is_sorted(rows.begin(), rows.end(), less)) {
        std::sort(rows.begin(), rows.end(), less);
    }
}

// Does nothing while closed. Otherwise it posts any pending edit first, because the rows are about
// to be reordered.
void MemTable::RebuildView()
{
    if (!IsOpen()) {
        return;
    }
    CheckBrowseMode();
    const Bookmark current = CurrentBookmark();
    mView.clear();
    for (const auto& row : mRows) {
        if (Passes(*row)) {
            mView.push_back(row.get());
        }
    }
    // Less breaks ties by id, so the order is total: equal keys keep insertion order even though
    // std::sort is not stable.
    SortRows(mView);
    int position = mView.empty() ? -1 : 0;
    for (std::size_t i = 0; i < mView.size(); ++i) {
        if (mView[i]->id == current) {
            position = static_cast<int>(i);
        }
    }
    // The cursor stays on the row it was on if that row is still visible, and moves to the first
    // row if not. It is set directly, so listeners get only the Reset below and no CursorMoved.
    mPos = position;
    mEof = mBof = mView.empty();
    Notify(TableChange::Reset);
}

// Inserts a posted row at its sorted place. A row the filter rejects stays out of the view.
void MemTable::PlaceInView(Row* row)
{
    if (!Passes(*row)) {
        return;
    }
    const auto at = std::upper_bound(mView.begin(), mView.end(), row,
                                     [this](const Row* a, const Row* b) { return Less(*a, *b); });
    mView.insert(at, row);
}

// The search uses the row's current values, so a row whose values changed after it was placed may
// not be found. Post therefore looks up the old position before it overwrites the values.
int MemTable::ViewIndexOf(const Row* row) const noexcept
{
    // The view is kept in Less order, so a row is found by its key.
    const auto found =
        std::lower_bound(mView.begin(), mView.end(), row,
                         [this](const Row* a, const Row* b) { return Less(*a, *b); });
    return found == mView.end() || *found != row ? -1 : static_cast<int>(found - mView.begin());
}

// A field of -1 switches the count off: Counted then returns 0 for every row.
void MemTable::CountTrue(int field)
{
    mCountedField = field;
    mTrueCount = 0;
    for (const auto& row : mRows) {
        mTrueCount += Counted(row->values);
    }
}

int MemTable::Counted(const Values& values) const noexcept
{
    if (mCountedField < 0 || static_cast<std::size_t>(mCountedField) >= values.size()) {
        return 0;
    }
    const bool* flag = std::get_if<bool>(&values[static_cast<std::size_t>(mCountedField)]);
    return flag && *flag ? 1 : 0;
}

// Compares strictly on both sides. This is enough because ids make any two rows unequal.
bool MemTable::InOrderAt(int position) const
{
    const auto p = static_cast<std::size_t>(position);
    return (p == 0 || Less(*mView[p - 1], *mView[p]))
           && (p + 1 == mView.size() || Less(*mView[p], *mView[p + 1]));
}

MemTable::Row* MemTable::RowWithId(Bookmark id) const noexcept
{
    // Rows are kept in the order they were made, so their ids ascend.
    const auto found = std::lower_bound(
        mRows.begin(), mRows.end(), id,
        [](const std::unique_ptr<Row>& row, Bookmark wanted) { return row->id < wanted; });
    return found == mRows.end() || (*found)->id != id ? nullptr : found->get();
}

// Clamps into the view, so with 3 visible rows position 7 becomes 2 and -1 becomes 0. CursorMoved
// is sent only when the position actually changes.
void MemTable::SetCursor(int position)
{
    const int old = mPos;
    if (mView.empty()) {
        mPos = -1;
        mEof = mBof = true;
    } else {
        mPos = std::clamp(position, 0, static_cast<int>(mView.size()) - 1);
        mEof = mBof = false;
    }
    if (old != mPos) {
        Notify(TableChange::CursorMoved);
    }
}

void MemTable::First()
{
    RequireOpen();
    CheckBrowseMode();
    SetCursor(0);
    // Set after SetCursor, which clears both flags.
    mBof = true;
}

void MemTable::Last()
{
    RequireOpen();
    CheckBrowseMode();
    SetCursor(RecordCount() - 1);
    mEof = true;
}

void MemTable::Next()
{
    RequireOpen();
    CheckBrowseMode();
    if (mPos + 1 < RecordCount()) {
        SetCursor(mPos + 1);
    } else {
        // At the last row the cursor stays put and only Eof is raised. Prior does the same with
        // Bof.
        mEof = true;
    }
}

void MemTable::Prior()
{
    RequireOpen();
    CheckBrowseMode();
    if (mPos > 0) {
        SetCursor(mPos - 1);
    } else {
        mBof = true;
    }
}

void MemTable::MoveTo(int position)
{
    RequireOpen();
    CheckBrowseMode();
    SetCursor(position);
}

std::pair<int, int> MemTable::IndexRange(const std::vector<std::pair<int, Value>>& keys) const
{
    // The leading index fields that the keys fix: their rows stand together
    // in the view, between two binary searches.
    std::vector<const Value*> prefix;
    // With index (a, b, c) and keys on a and c, the prefix is just a. The search stops at b, and c
    // is left to the caller.
    if (mIndexActive) {
        for (int field : mIndexFields) {
            const auto key = std::find_if(keys.begin(), keys.end(),
                                          [field](const auto& k) { return k.first == field; });
            if (key == keys.end()) {
                break;
            }
            prefix.push_back(&key->second);
        }
    }
    // Because the view is sorted on the index fields first, the rows matching the prefix are
    // contiguous. The two partition points bound them. With an empty prefix every row compares 0,
    // and the range is the whole view.
    auto comparePrefix = [&](const Row* row) {
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            const int c =
                Compare(row->values[static_cast<std::size_t>(mIndexFields[i])], *prefix[i]);
            if (c != 0) {
                return c;
            }
        }
        return 0;
    };
    const auto first = std::partition_point(mView.begin(), mView.end(),
                                            [&](const Row* row) { return comparePrefix(row) < 0; });
    const auto last = std::partition_point(first, mView.end(),
                                           [&](const Row* row) { return comparePrefix(row) == 0; });
    return {static_cast<int>(first - mView.begin()), static_cast<int>(last - mView.begin())};
}

std::pair<int, int> MemTable::Range(const std::vector<std::pair<int, Value>>& keys) const
{
    RequireOpen();
    std::vector<std::pair<int, Value>> wanted;
    for (const auto& [field, value] : keys) {
        // Keys are converted to the field types first, so the text "5" finds the integer 5. An
        // invalid field number throws from Field.
        wanted.emplace_back(field, Convert(Field(field), value));
    }
    return IndexRange(wanted);
}

bool MemTable::Locate(const std::vector<std::pair<int, Value>>& keys)
{
    RequireOpen();
    CheckBrowseMode();
    std::vector<std::pair<int, Value>> wanted;
    for (const auto& [field, value] : keys) {
        wanted.emplace_back(field, Convert(Field(field), value));
    }
    const auto [first, last] = IndexRange(wanted);
    // Only the range's rows are scanned, and each key is checked on every one of them. The first
    // match in view order wins. When nothing matches, the cursor stays where it was, although a
    // pending edit has already been posted.
    for (int position = first; position < last; ++position) {
        const Row* row = mView[static_cast<std::size_t>(position)];
        const bool match = std::all_of(wanted.begin(), wanted.end(), [&](const auto& key) {
            return Compare(row->values[static_cast<std::size_t>(key.first)], key.second) == 0;
        });
        if (match) {
            SetCursor(position);
            return true;
        }
    }
    return false;
}

MemTable::Bookmark MemTable::CurrentBookmark() const noexcept
{
    if (mPos < 0 || mPos >= RecordCount()) {
        return 0;
    }
    return mView[static_cast<std::size_t>(mPos)]->id;
}

bool MemTable::GotoBookmark(Bookmark bookmark)
{
    RequireOpen();
    CheckBrowseMode();
    const Row* row = RowWithId(bookmark);
    // A row that exists but is filtered out has no view position, so the call returns false.
    const int position = row ? ViewIndexOf(row) : -1;
    if (position < 0) {
        return false;
    }
    SetCursor(position);
    return true;
}

const Value& MemTable::Get(int field) const
{
    RequireOpen();
    const auto f = static_cast<std::size_t>(field);
    if (f >= mFields.size()) {
        throw TableError(mName + ": no field number " + std::to_string(field));
    }
    // While editing, reads see the unposted buffer, not the stored row.
    if (mState == State::Edit || mState == State::Insert) {
        return mBuffer[f];
    }
    if (mPos < 0) {
        return kNull;
    }
    return mView[static_cast<std::size_t>(mPos)]->values[f];
}

void MemTable::Set(int field, Value value)
{
    RequireOpen();
    if (mState != State::Edit && mState != State::Insert) {
        throw TableError(mName + ": the table is not in edit or insert state");
    }
    const FieldDef& def = Field(field);
    // Calculated fields can be written only by the calc hook that Post runs.
    if (def.calculated) {
        throw TableError(mName + ": field " + def.name + " is calculated");
    }
    mBuffer[static_cast<std::size_t>(field)] = Convert(def, std::move(value));
}

void MemTable::Edit()
{
    RequireOpen();
    if (mState != State::Browse) {
        return;
    }
    // On an empty view, Edit starts an insert.
    if (IsEmpty()) {
        Append();
        return;
    }
    mEditing = mView[static_cast<std::size_t>(mPos)];
    mBuffer = mEditing->values;
    mState = State::Edit;
    Notify(TableChange::StateChanged);
}

void MemTable::Append()
{
    RequireOpen();
    CheckBrowseMode();
    // Starts from the converted defaults, so a default with the wrong type throws here rather than
    // at Post.
    mBuffer.assign(mFields.size(), Value{});
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        mBuffer[i] = Convert(mFields[i], mFields[i].defaultValue);
    }
    mEditing = nullptr;
    mState = State::Insert;
    Notify(TableChange::StateChanged);
}

void MemTable::Post()
{
    RequireOpen();
    if (mState != State::Edit && mState != State::Insert) {
        throw TableError(mName + ": the table is not in edit or insert state");
    }
    // The calc hook fills derived fields before the buffer is stored.
    if (mCalc) {
        mCalc(mBuffer);
    }
    Row* row = nullptr;
    int oldPosition = -1;
    bool inPlace = false;
    if (mState == State::Insert) {
        mTrueCount += Counted(mBuffer);
        // The new row takes the next id, so mRows keeps ascending ids at its end.
        mRows.push_back(std::make_unique<Row>(Row{mNextId++, std::move(mBuffer)}));
        row = mRows.back().get();
    } else {
        row = mEditing;
        // Looked up while the row still holds its old values, which is the key the view was sorted
        // by.
        oldPosition = ViewIndexOf(row);
        // Adjusts the true-count by the difference, for example -1 when the counted flag goes from
        // true to false.
        mTrueCount += Counted(mBuffer) - Counted(row->values);
        row->values = std::move(mBuffer);
        // Most edits leave the key alone: the row then keeps its place
        // instead of leaving the view and coming back.
        inPlace = oldPosition >= 0 && Passes(*row) && InOrderAt(oldPosition);
        if (oldPosition >= 0 && !inPlace) {
            mView.erase(mView.begin() + oldPosition);
        }
    }
    mBuffer.clear();
    mEditing = nullptr;
    mLastPosted = row;
    mState = State::Browse;
    if (!inPlace) {
        PlaceInView(row);
    }
    const int newPosition = inPlace ? oldPosition : ViewIndexOf(row);
    // A row the filter now rejects has no position, so the cursor keeps its index, clamped to the
    // shorter view.
    SetCursor(newPosition >= 0 ? newPosition : mPos);
    // RowChanged only when the row ends where it started; any other move, insert or disappearance
    // sends Reset.
    Notify(oldPosition >= 0 && oldPosition == newPosition ? TableChange::RowChanged
                                                          : TableChange::Reset);
    Notify(TableChange::StateChanged);
    // The hook runs after the table is back in browse state.
    if (mAfterPost) {
        mAfterPost();
    }
}

void MemTable::Cancel()
{
    if (mState != State::Edit && mState != State::Insert) {
        return;
    }
    mBuffer.clear();
    mEditing = nullptr;
    mState = State::Browse;
    Notify(TableChange::StateChanged);
}

void MemTable::CheckBrowseMode()
{
    if (mState == State::Edit || mState == State::Insert) {
        Post();
    }
}

void MemTable::Delete()
{
    RequireOpen();
    // Deleting during an insert only discards the unposted row.
    if (mState == State::Insert) {
        Cancel();
        return;
    }
    // During an edit, the changes are discarded and the row itself is deleted.
    Cancel();
    if (IsEmpty()) {
        throw TableError(mName + ": there is no row to delete");
    }
    Row* row = mView[static_cast<std::size_t>(mPos)];
    if (row == mLastPosted) {
        mLastPosted = nullptr;
    }
    mTrueCount -= Counted(row->values);
    mView.erase(mView.begin() + mPos);
    // The row is erased from mRows after it has been erased from the view, because it is only
    // reached through the view pointer. Reading row->id inside this call is the last use of the
    // row.
    mRows.erase(std::lower_bound(
        mRows.begin(), mRows.end(), row->id,
        [](const std::unique_ptr<Row>& r, Bookmark wanted) { return r->id < wanted; }));
    const int position = mPos;
    // Forces SetCursor to see a change, so CursorMoved is sent even when the index stays the same.
    // Deleting the last row moves the cursor to the new last row.
    mPos = -1;
    SetCursor(position);
    Notify(TableChange::Reset);
}

const MemTable::Values& MemTable::RowAt(int position) const
{
    if (position < 0 || position >= RecordCount()) {
        throw TableError(mName + ": no row at position " + std::to_string(position));
    }
    return mView[static_cast<std::size_t>(position)]->values;
}

// Only the field counts are compared, not the field types.
void MemTable::TakeRowsFrom(MemTable& other)
{
    if (other.mFields.size() != mFields.size()) {
        throw TableError(mName + ": rows of another kind of table");
    }
    // Posts the other table's pending edit so that it travels with the rows.
    other.CheckBrowseMode();
    const Bookmark current = other.CurrentBookmark();
    // This table's own pending edit is discarded by Close.
    Close();
    mRows = std::move(other.mRows);
    // Keeps future ids above every taken row's id, so mRows stays in ascending id order.
    mNextId = std::max(mNextId, other.mNextId);
    CountTrue(mCountedField);
    other.Close();
    // Close left the table inactive, and RebuildView does nothing while closed.
    mState = State::Browse;
    RebuildView();
    // If the row that was current in the other table is filtered out here, the cursor stays on the
    // first row.
    if (current != 0) {
        GotoBookmark(current);
    }
}

// Sorts a copy of the pointers, so the view and cursor are untouched. A pending edit's buffer is
// not included.
std::vector<const MemTable::Values*> MemTable::AllRows() const
{
    std::vector<const Row*> rows;
    rows.reserve(mRows.size());
    for (const auto& row : mRows) {
        rows.push_back(row.get());
    }
    SortRows(rows);
    std::vector<const Values*> values;
    values.reserve(rows.size());
    for (const Row* row : rows) {
        values.push_back(&row->values);
    }
    return values;
}

void MemTable::AddListener(TableListener* listener)
{
    // Null and duplicate listeners are ignored.
    if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end()) {
        mListeners.push_back(listener);
    }
}

void MemTable::RemoveListener(TableListener* listener)
{
    mListeners.erase(std::remove(mListeners.begin(), mListeners.end(), listener), mListeners.end());
}

void MemTable::ResumeNotifications()
{
    if (mSuspended == 0) {
        return;
    }
    // Extra resumes are ignored. Only the outermost resume flushes, and it sends a single Reset
    // however many changes were held back.
    if (--mSuspended == 0 && mPending) {
        mPending = false;
        Notify(TableChange::Reset);
    }
}

void MemTable::Notify(TableChange change)
{
    if (mSuspended > 0) {
        mPending = true;
        return;
    }
    // Iterates over a copy, so a listener may add or remove listeners during its callback.
    const std::vector<TableListener*> listeners = mListeners;
    for (TableListener* listener : listeners) {
        listener->TableChanged(*this, change);
    }
}

} // namespace store

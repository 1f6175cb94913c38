/*
 * Tests store::MemTable, an in-memory table with a cursor, edit states, an optional index, a
 * filter, calculated fields and change notifications. Each test builds a table from Fields and
 * opens it. It then drives the table through Append or Edit, Set and Post, reading the visible
 * rows with Names and the current row with Get. The tests check that calls needing an open table,
 * an edit or insert state, or a current row throw store::TableError without one. Convert is tested
 * on its own as the rule for turning a Value into a field's type.
 */
#include <gtest/gtest.h>

#include "memtable.h"
#include "tableerror.h"

using store::FieldDef;
using store::MemTable;
using store::TableChange;
using store::Value;

namespace {

// Five fields in column order: FLAG 0, NUMBER 1, NAME 2, KIND 3, DATA 4. The raw row indexes used
// below rely on this order, and KIND is given a default of 7 so an appended row starts with it.
std::vector<FieldDef> Fields()
{
    FieldDef kind = store::IntegerField("KIND");
    kind.defaultValue = std::int32_t{7};
    return {store::BooleanField("FLAG"), store::IntegerField("NUMBER"), store::TextField("NAME", 5),
            kind, store::BlobField("DATA")};
}

// Adds a row (FLAG, NUMBER, NAME); a null flag or number stays null.
void Add(MemTable& table, Value flag, Value number, std::string name)
{
    table.Append();
    table.Set("FLAG", flag);
    table.Set("NUMBER", number);
    table.Set("NAME", std::move(name));
    table.Post();
}

// Reads NAME by raw column 2 of each visible row in view order, writing a dash for null, so the
// result shows both ordering and filtering.
std::vector<std::string> Names(MemTable& table)
{
    std::vector<std::string> names;
    for (int i = 0; i < table.RecordCount(); ++i) {
        const auto& value = table.RowAt(i)[2];
        names.push_back(store::IsNull(value) ? "-" : std::get<std::string>(value));
    }
    return names;
}

// Keeps every notification in arrival order so a test can compare the exact sequence.
class Recorder : public store::TableListener {
  public:
    void TableChanged(const MemTable&, TableChange change) override { changes.push_back(change); }
    std::vector<TableChange> changes;
};

} // namespace

TEST(MemTable, IndexOrdersNullsFirstAndKeepsAddingOrderWhenOff)
{
    MemTable table("T", Fields());
    table.Open();
    Add(table, true, 1, "a");
    Add(table, false, 3, "b");
    Add(table, Value{}, 9, "c");
    Add(table, false, Value{}, "d");
    Add(table, false, 2, "e");
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Nulls sort first. This gives c (null flag), then the false rows by NUMBER with d's null
    // ahead of e at 2 and b at 3, then the true row a.
    table.SetIndexFields({"FLAG", "NUMBER"});
    EXPECT_EQ(Names(table), (std::vector<std::string>{"c", "d", "e", "b", "a"}));

    // Renumbering with the index on moves the row; with it off the row stays.
    ASSERT_TRUE(table.Locate({{1, std::int32_t{2}}}));
    table.Edit();
    table.Set("NUMBER", std::int32_t{4});
    table.Post();
    // e went from 2 to 4, so it now sorts after b at 3.
    EXPECT_EQ(Names(table), (std::vector<std::string>{"c", "d", "b", "e", "a"}));
    EXPECT_EQ(std::get<std::string>(table.Get("NAME")), "e") << "the cursor follows the posted row";

    // Turning the index off restores adding order.
    table.SetIndexActive(false);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(table.Locate({{2, std::string("a")}}));
    table.Edit();
    table.Set("NUMBER", std::int32_t{0});
    table.Post();
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // a keeps position 0 even though its NUMBER changed to 0.
    EXPECT_EQ(table.Position(), 0);
}

TEST(MemTable, FilterHidesRowsThatStillExist)
{
    MemTable table("T", Fields());
    // Index and filter are set before Open and still apply to the rows added after it.
    table.SetIndexFields({"NUMBER"});
    bool wantFlag = false;
    // A null flag counts as false, so z passes while wantFlag is false. The lambda reads wantFlag
    // by reference, and the change below only shows after Refilter.
    table.SetFilter([&wantFlag](const MemTable::Values& row) {
        const bool* flag = std::get_if<bool>(&row[0]);
        return (flag && *flag) == wantFlag;
    });
    table.SetFiltered(true);
    table.Open();
    Add(table, true, 2, "x");
    Add(table, false, 3, "y");
    Add(table, Value{}, 1, "z");
    // x is stored but hidden, so Locate cannot reach it.
    EXPECT_EQ(Names(table), (std::vector<std::string>{"z", "y"}));
    EXPECT_FALSE(table.Locate({{2, std::string("x")}}));

    wantFlag = true;
    table.Refilter();
    EXPECT_EQ(Names(table), (std::vector<std::string>{"x"}));

    std::vector<std::string> all;
    // AllRows ignores the filter and returns stored rows in NUMBER index order: z at 1, x at 2, y
    // at 3.
    for (const MemTable::Values* row : table.AllRows()) {
        all.push_back(std::get<std::string>((*row)[2]));
    }
    EXPECT_EQ(all, (std::vector<std::string>{"z", "x", "y"}));

    // A posted row the filter refuses leaves the view but stays stored.
    table.Append();
    table.Set("NAME", std::string("w"));
    table.Post();
    EXPECT_EQ(table.RecordCount(), 1);
    // LastPosted still reaches the posted row that the filter hides from the view.
    ASSERT_NE(table.LastPosted(), nullptr);
    EXPECT_EQ(std::get<std::string>((*table.LastPosted())[2]), "w");
    EXPECT_EQ(table.AllRows().size(), 4u);
}

TEST(MemTable, EditInsertPostCancel)
{
    MemTable table("T", Fields());
    int posts = 0;
    table.SetAfterPost([&posts] { ++posts; });
    // Append needs an open table, Set and Post need an edit or insert state, and Delete needs a
    // current row.
    EXPECT_THROW(table.Append(), store::TableError) << "closed";
    table.Open();
    EXPECT_THROW(table.Set("NAME", std::string("x")), store::TableError) << "browse state";
    EXPECT_THROW(table.Post(), store::TableError);
    EXPECT_THROW(table.Delete(), store::TableError) << "no row";

    table.Append();
    // An appended row starts with field defaults, and fields without one are null.
    EXPECT_EQ(table.CurrentState(), MemTable::State::Insert);
    EXPECT_EQ(table.Get("KIND"), Value(std::int32_t{7})) << "default";
    EXPECT_TRUE(store::IsNull(table.Get("NUMBER")));
    // Cancelling an insert drops the row and does not count as a post.
    table.Cancel();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(posts, 0);

    Add(table, false, 1, "one");
    Add(table, false, 2, "two");
    table.First();
    table.Edit();
    table.Set("NAME", std::string("uno"));
    // Cancel in edit state puts back the stored value.
    table.Cancel();
    EXPECT_EQ(std::get<std::string>(table.Get("NAME")), "one");

    // Moving on posts a pending edit, as a navigation does.
    table.Edit();
    table.Set("NAME", std::string("uno"));
    table.Next();
    EXPECT_EQ(table.CurrentState(), MemTable::State::Browse);
    EXPECT_EQ(Names(table), (std::vector<std::string>{"uno", "two"}));
    // Three posts in all: the two Add calls and the edit that Next posted.
    EXPECT_EQ(posts, 3);

    // Setting an unknown field throws. In edit state, a blob refuses an integer and a number field
    // refuses text that does not parse.
    EXPECT_THROW(table.Set("MISSING", 1), store::TableError);
    table.Edit();
    EXPECT_THROW(table.Set("DATA", std::int32_t{1}), store::TableError);
    EXPECT_THROW(table.Set("NUMBER", std::string("12a")), store::TableError);
    table.Cancel();
}

TEST(MemTable, CursorWalkAndDelete)
{
    MemTable table("T", Fields());
    table.Open();
    EXPECT_TRUE(table.Eof());
    EXPECT_TRUE(table.Bof());
    for (int i = 1; i <= 3; ++i) {
        Add(table, false, i, std::to_string(i));
    }
    std::vector<std::string> seen;
    for (table.First(); !table.Eof(); table.Next()) {
        seen.push_back(std::get<std::string>(table.Get("NAME")));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(table.Position(), 2) << "Eof leaves the cursor on the last row";

    table.MoveTo(1);
    const auto bookmark = table.CurrentBookmark();
    // Deleting row 1 of rows 1, 2 and 3 makes 3 current, and the deleted row's bookmark no longer
    // resolves.
    table.Delete();
    EXPECT_EQ(std::get<std::string>(table.Get("NAME")), "3") << "the next row becomes current";
    EXPECT_FALSE(table.GotoBookmark(bookmark));
    table.Delete();
    EXPECT_EQ(std::get<std::string>(table.Get("NAME")), "1") << "deleting the last row steps back";
    table.Delete();
    EXPECT_TRUE(table.IsEmpty());
    // On an empty table Get returns null instead of throwing.
    EXPECT_TRUE(store::IsNull(table.Get("NAME")));

    Add(table, false, 1, "x");
    table.Close();
    EXPECT_FALSE(table.IsOpen());
    table.Open();
    EXPECT_TRUE(table.IsEmpty()) << "closing discards the rows";
}

TEST(MemTable, ConvertsValuesToTheFieldType)
{
    struct Case {
        FieldDef field;
        Value in;
        Value out;
    };
    // Text is cut to its size, and numbers become text. Integers accept trimmed text and booleans,
    // booleans take 5 as true and False as false, null passes through, and blobs keep embedded
    // zero bytes.
    const std::vector<Case> cases = {
        {store::TextField("T", 5), std::string("abcdefgh"), std::string("abcde")},
        {store::TextField("T", 5), std::int32_t{-42}, std::string("-42")},
        {store::TextField("T", 5), Value{}, Value{}},
        {store::IntegerField("I"), std::string(" 12 "), std::int32_t{12}},
        {store::IntegerField("I"), true, std::int32_t{1}},
        {store::BooleanField("B"), std::int32_t{5}, true},
        {store::BooleanField("B"), std::string("False"), false},
        {store::BlobField("X"), std::string("\0\1", 2), std::string("\0\1", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemTable::Convert(c.field, c.in), c.out) << c.field.name;
    }
    // Empty text, a number beyond 32-bit range, unknown boolean text and a boolean for a blob must
    // all throw.
    for (const auto& [field, in] : std::vector<std::pair<FieldDef, Value>>{
             {store::IntegerField("I"), std::string("")},
             {store::IntegerField("I"), std::string("99999999999")},
             {store::BooleanField("B"), std::string("maybe")},
             {store::BlobField("X"), true}}) {
        EXPECT_THROW(MemTable::Convert(field, in), store::TableError) << field.name;
    }
}

TEST(MemTable, CalculatedFieldIsComputedOnPostAndCannotBeSet)
{
    std::vector<FieldDef> fields = Fields();
    FieldDef shout = store::TextField("SHOUT", 4);
    // SHOUT becomes column 5 after the base fields. Its size is 4, yet abcde! is expected back
    // below, so the calculated value is not cut to that size.
    shout.calculated = true;
    fields.push_back(shout);
    MemTable table("T", fields);
    // The calc function writes into the row being posted and falls back to a question mark when
    // NAME is null.
    table.SetCalcFunction([](MemTable::Values& row) {
        const auto* name = std::get_if<std::string>(&row[2]);
        row[5] = name ? *name + "!" : std::string("?");
    });
    table.Open();
    Add(table, false, 1, "hey");
    EXPECT_EQ(table.Get("SHOUT"), Value(std::string("hey!")));
    table.Edit();
    // A calculated field refuses Set even in edit state.
    EXPECT_THROW(table.Set("SHOUT", std::string("x")), store::TableError);
    table.Set("NAME", std::string("abcde"));
    table.Post();
    EXPECT_EQ(table.Get("SHOUT"), Value(std::string("abcde!")));
}

TEST(MemTable, NotificationsPauseAndResumeWithOneReset)
{
    MemTable table("T", Fields());
    Recorder recorder;
    table.AddListener(&recorder);
    table.Open();
    // Open sends a single Reset.
    EXPECT_EQ(recorder.changes, (std::vector<TableChange>{TableChange::Reset}));

    Add(table, false, 1, "a");
    table.First();
    recorder.changes.clear();
    table.Edit();
    table.Set("NAME", std::string("b"));
    table.Post();
    // Edit and Post each report a state change, with the row change reported between them.
    EXPECT_EQ(recorder.changes,
              (std::vector<TableChange>{TableChange::StateChanged, TableChange::RowChanged,
                                        TableChange::StateChanged}));

    recorder.changes.clear();
    // Suspensions nest, and only the outermost Resume reports. It sends one Reset in place of the
    // changes made while paused.
    table.SuspendNotifications();
    table.SuspendNotifications();
    Add(table, false, 2, "c");
    table.ResumeNotifications();
    EXPECT_TRUE(recorder.changes.empty()) << "still paused by the outer walk";
    table.ResumeNotifications();
    EXPECT_EQ(recorder.changes, (std::vector<TableChange>{TableChange::Reset}));

    recorder.changes.clear();
    table.SuspendNotifications();
    // With no change while paused, Resume sends nothing.
    table.ResumeNotifications();
    EXPECT_TRUE(recorder.changes.empty()) << "nothing happened, nothing to tell";

    // After removal the listener receives nothing more.
    table.RemoveListener(&recorder);
    Add(table, false, 3, "d");
    EXPECT_TRUE(recorder.changes.empty());
}

TEST(MemTable, TakeRowsFromKeepsTheOtherCursor)
{
    MemTable target("T", Fields());
    target.SetIndexFields({"NUMBER"});
    target.Open();
    Add(target, false, 1, "old");
    MemTable source("S", Fields());
    source.Open();
    Add(source, false, 5, "p");
    Add(source, false, 3, "q");
    // TakeRowsFrom closes the source and leaves only its rows in the target, replacing the old
    // row. They are sorted by the target's NUMBER index, and the target cursor sits on the first
    // of them.
    target.TakeRowsFrom(source);
    EXPECT_FALSE(source.IsOpen());
    EXPECT_EQ(Names(target), (std::vector<std::string>{"q", "p"}));
    EXPECT_EQ(std::get<std::string>(target.Get("NAME")), "q");
}

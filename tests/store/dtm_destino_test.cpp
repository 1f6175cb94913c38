/*
 * Tests TDtm_Destino, which keeps a destination table (Cds_DestinosExtras) and a label table built
 * from it (Cds_Rotulos). The tests cover how a closed module behaves, how the labels are built for
 * the shown kind (extra or not), how slot labels are joined, how numbers shift when one is
 * inserted or removed, placeholder rows, field lookup, a saved position during a walk, and taking
 * out and putting back the rows of a whole number. The Add, Rows and Labels helpers turn both
 * tables into short strings so each expectation fits in one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "dtm_destino.h"

using store::MemTable;
using store::Value;

namespace {

// placeholder sets NOVO on the row; extra marks it as the other kind, which is hidden while the
// module shows the normal kind.
struct RowSpec {
    int panel;
    int number;
    std::string label1;
    bool placeholder = false;
    bool extra = false;
};

// Adds a row the way the designer posts one, without touching placeholders.
void Add(TDtm_Destino& dtm, const RowSpec& spec)
{
    MemTable& table = dtm.Cds_DestinosExtras();
    table.Append();
    table.Set("PAINEL", std::int32_t{spec.panel});
    table.Set("NRO_DESTINO", std::int32_t{spec.number});
    table.Set("EXTRA", spec.extra);
    table.Set("ROTULO1", spec.label1);
    if (spec.placeholder) {
        table.Set("NOVO", true);
    }
    // Posting through Gravar is what brings the label table up to date.
    ASSERT_TRUE(dtm.Gravar());
}

// The visible rows as "panel:number:label1", in the table's order.
std::vector<std::string> Rows(TDtm_Destino& dtm)
{
    std::vector<std::string> rows;
    MemTable& table = dtm.Cds_DestinosExtras();
    // RecordCount covers only the rows of the shown kind; AllRows also holds the hidden ones. A
    // null label prints as "-", while an empty label prints as nothing.
    for (int i = 0; i < table.RecordCount(); ++i) {
        const MemTable::Values& row = table.RowAt(i);
        auto get = [&](const char* name) -> const Value& {
            return row[static_cast<std::size_t>(table.RequireField(name))];
        };
        const auto* label = std::get_if<std::string>(&get("ROTULO1"));
        rows.push_back(std::to_string(std::get<std::int32_t>(get("PAINEL"))) + ":"
                       + std::to_string(std::get<std::int32_t>(get("NRO_DESTINO"))) + ":"
                       + (label ? *label : "-"));
    }
    return rows;
}

// The label rows as "number F=.. L=.." with the columns that are set.
std::vector<std::string> Labels(TDtm_Destino& dtm)
{
    std::vector<std::string> labels;
    MemTable& table = dtm.Cds_Rotulos();
    for (int i = 0; i < table.RecordCount(); ++i) {
        const MemTable::Values& row = table.RowAt(i);
        // Column 0 holds the number, and the loop skips the last column.
        const Value& number = row[0];
        std::string text =
            store::IsNull(number) ? "-" : std::to_string(std::get<std::int32_t>(number));
        for (int f = 1; f < table.FieldCount() - 1; ++f) {
            if (const auto* label = std::get_if<std::string>(&row[static_cast<std::size_t>(f)])) {
                // Cutting the first six characters drops the "ROTULO" prefix, so "ROTULO16" is
                // shown as "16", the panel that column belongs to.
                text += " " + table.Field(f).name.substr(6) + "=" + *label;
            }
        }
        labels.push_back(text);
    }
    return labels;
}

using Strings = std::vector<std::string>;

class DtmDestinoTest : public ::testing::Test {
  protected:
    // Opening with an empty path must succeed.
    void SetUp() override { ASSERT_TRUE(dtm.AbrirTabela("")); }
    TDtm_Destino dtm;
};

} // namespace

TEST(DtmDestino, ClosedTableAnswersNothingAndChangesNothing)
{
    TDtm_Destino dtm;
    // A path in a folder that does not exist fails to open. Every later call on the closed module
    // then answers false or 0, and the moves leave the table closed.
    EXPECT_FALSE(dtm.AbrirTabela("/nonexistent/folder/project.ov1"));
    EXPECT_FALSE(dtm.Cds_DestinosExtras().IsOpen());
    EXPECT_FALSE(dtm.TemDados());
    EXPECT_FALSE(dtm.TemRegistroAtual(false));
    EXPECT_FALSE(dtm.Campo("PAINEL"));
    EXPECT_FALSE(dtm.Editar());
    EXPECT_FALSE(dtm.Gravar());
    EXPECT_FALSE(dtm.NovaLinha(1));
    EXPECT_EQ(dtm.UltimoDestino(1), 0);
    EXPECT_FALSE(dtm.InserirDestino(TMatrizAtiva{}, 1));
    dtm.Primeiro();
    dtm.Proximo();
    dtm.GuardarPosicao();
    dtm.RestaurarPosicao();
    EXPECT_FALSE(dtm.Cds_DestinosExtras().IsOpen());
}

TEST_F(DtmDestinoTest, EmptyTableListsNumberOneOfTheCurrentKind)
{
    EXPECT_FALSE(dtm.TemDados());
    // Even with no rows, the label table lists number 1 with no labels, marked with the current
    // kind.
    EXPECT_EQ(Labels(dtm), Strings{"1"});
    EXPECT_EQ(dtm.Cds_Rotulos().Get("EXTRA"), Value(false));

    dtm.DefinirExtra(true);
    // After the kind switch, the label table's filter hides its only row until the labels are
    // rebuilt.
    EXPECT_TRUE(dtm.Cds_Rotulos().IsEmpty()) << "the filter hides the destination's number 1";
    dtm.MontarRotulos(true);
    EXPECT_EQ(Labels(dtm), Strings{"1"});
    EXPECT_EQ(dtm.Cds_Rotulos().Get("EXTRA"), Value(true));

    // Without force an open label table stays as it is.
    Add(dtm, {1, 1, "X", false, true});
    // Closing the label table first makes even the unforced call rebuild it, which picks up X.
    dtm.Cds_Rotulos().Close();
    dtm.MontarRotulos(false);
    EXPECT_EQ(Labels(dtm), Strings{"1 1=X"});
    dtm.Cds_DestinosExtras().First();
    dtm.Editar();
    dtm.Campo("ROTULO1").SetString("Y");
    // This post goes straight to the table rather than through Gravar, and "stale" is then written
    // into the label row by hand.
    dtm.Cds_DestinosExtras().Post();
    dtm.Cds_Rotulos().Edit();
    dtm.Cds_Rotulos().Set("ROTULO1", std::string("stale"));
    dtm.Cds_Rotulos().Post();
    dtm.MontarRotulos(false);
    EXPECT_EQ(Labels(dtm), Strings{"1 1=stale"});
    dtm.MontarRotulos(true);
    EXPECT_EQ(Labels(dtm), Strings{"1 1=Y"});
}

TEST_F(DtmDestinoTest, RowLabelJoinsSlotLabelsFromSlotOne)
{
    // Five 20-character slots joined with "|" make 104 characters. The joined label keeps 100 of
    // them: four slots with their bars (84) plus 16 of the fifth.
    const std::string twenty(20, 'x');
    struct Case {
        Strings slots; // slot 1 first
        std::string label;
    };
    const std::vector<Case> cases = {
        {{"CENTRO", "", " VIA NORTE"}, "CENTRO|VIA NORTE"},
        {{"A", "", "C"}, "A|C"},
        {{"", "B"}, ""},
        {{"  ", "B"}, ""},
        {{" A ", "B", "C", "D", "E", "F", "G", "H"}, "A|B|C|D|E|F|G|H"},
        {{"A", "\t", "", "  ", "", "", "", "H "}, "A|H"},
        {{twenty, twenty, twenty, twenty, twenty},
         (twenty + "|") + (twenty + "|") + (twenty + "|") + (twenty + "|") + twenty.substr(0, 16)},
    };
    int number = 0;
    for (const Case& c : cases) {
        ++number;
        // Each case opens a new panel-2 line. Its ROTULO field is derived from the slots when
        // Gravar posts it.
        ASSERT_TRUE(dtm.NovaLinha(2));
        dtm.Campo("PAINEL").SetInteger(2);
        dtm.Campo("NRO_DESTINO").SetInteger(number);
        for (std::size_t slot = 0; slot < c.slots.size(); ++slot) {
            dtm.CampoNumerado("ROTULO", static_cast<int>(slot) + 1).SetString(c.slots[slot]);
        }
        ASSERT_TRUE(dtm.Gravar());
        EXPECT_EQ(dtm.Campo("ROTULO").AsString(), c.label) << "case " << number;
        ASSERT_TRUE(dtm.Cds_Rotulos().Locate({{0, std::int32_t{number}}}));
        // The panel-2 column of the label table holds the joined label, not slot 1 alone.
        EXPECT_EQ(dtm.Cds_Rotulos().Get("ROTULO2"), Value(c.label))
            << "the label table follows, case " << number;
    }
}

TEST_F(DtmDestinoTest, LabelSyncFillsTheColumnOfThePanel)
{
    Add(dtm, {1, 1, "F1"});
    Add(dtm, {2, 1, "L1"});
    Add(dtm, {16, 1, "I3"});
    Add(dtm, {2, 2, "L2"});
    // Panel 5 is the side panel's second address: no column, but the number is listed.
    Add(dtm, {5, 3, "five"});
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1 16=I3", "2 2=L2", "3"}));
    // The visible rows come ordered by panel, then by number.
    EXPECT_EQ(Rows(dtm), (Strings{"1:1:F1", "2:1:L1", "2:2:L2", "5:3:five", "16:1:I3"}));

    // Editing a row updates its label in place.
    ASSERT_TRUE(dtm.Cds_DestinosExtras().Locate({{1, std::int32_t{2}}, {4, std::int32_t{2}}}));
    ASSERT_TRUE(dtm.Editar());
    dtm.CampoNumerado("ROTULO", 1).SetString("L2b");
    dtm.CampoNumerado("ROTULO", 2).SetString("rot");
    ASSERT_TRUE(dtm.Gravar());
    // A second Gravar with nothing pending answers false.
    EXPECT_FALSE(dtm.Gravar()) << "nothing pending";
    // Editing slots 1 and 2 changes that row's joined label, which is "L2b|rot" in column 2.
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1 16=I3", "2 2=L2b|rot", "3"}));
}

TEST_F(DtmDestinoTest, KindSwitchShowsOneKindAndKeepsTheOther)
{
    Add(dtm, {1, 1, "D1"});
    Add(dtm, {1, 2, "D2"});
    Add(dtm, {1, 1, "E1", false, true});
    Add(dtm, {1, 2, "E2", false, true});
    Add(dtm, {1, 3, "E3", false, true});
    // While the normal kind is shown, the three extra rows are hidden from both tables.
    EXPECT_EQ(Rows(dtm), (Strings{"1:1:D1", "1:2:D2"}));
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=D1", "2 1=D2"}));

    dtm.DefinirExtra(true);
    dtm.MontarRotulos(true);
    EXPECT_EQ(Rows(dtm), (Strings{"1:1:E1", "1:2:E2", "1:3:E3"}));
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=E1", "2 1=E2", "3 1=E3"}));
    // UltimoDestino counts only the shown kind: 3 among the extras, 2 among the normal rows.
    EXPECT_EQ(dtm.UltimoDestino(1), 3);
    EXPECT_EQ(dtm.Cds_DestinosExtras().AllRows().size(), 5u) << "hidden rows remain";

    dtm.DefinirExtra(false);
    dtm.MontarRotulos(true);
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=D1", "2 1=D2"}));
    EXPECT_EQ(dtm.UltimoDestino(1), 2);
}

TEST_F(DtmDestinoTest, InsertBeforeShiftsTheLaterNumbersOfTheKind)
{
    for (int n = 1; n <= 3; ++n) {
        Add(dtm, {1, n, "F" + std::to_string(n)});
        Add(dtm, {2, n, "L" + std::to_string(n)});
    }
    Add(dtm, {1, 2, "E2", false, true});
    const TMatrizAtiva matrix{1, 0x000000, 0x00FFFF, 0x0000FF, 12};
    // Inserting at 2 moves every normal number from 2 upward by one on every panel; the extra
    // keeps its number 2. The new row takes the freed number 2 on panel 1 and has a null label,
    // which appears as an empty label column.
    ASSERT_TRUE(dtm.InserirDestino(matrix, 2));

    EXPECT_EQ(Rows(dtm),
              (Strings{"1:1:F1", "1:2:-", "1:3:F2", "1:4:F3", "2:1:L1", "2:3:L2", "2:4:L3"}));
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1", "2 1=", "3 1=F2 2=L2", "4 1=F3 2=L3"}));
    // The new row is current, made from the active matrix.
    EXPECT_EQ(dtm.Campo("NRO_DESTINO").AsInteger(), 2);
    EXPECT_EQ(dtm.Campo("COR_PADRAO").AsInteger(), 0x00FFFF);
    EXPECT_EQ(dtm.Campo("COR_DIVISAO").AsInteger(), 0x0000FF);
    EXPECT_EQ(dtm.Campo("COR_FUNDO").AsInteger(), 0);
    EXPECT_EQ(dtm.Campo("DIV_COLUNA").AsInteger(), 12);
    // The new row takes TIPOONIBUS 1, COR_FUNDO 0, COR_PADRAO 0x00FFFF, COR_DIVISAO 0x0000FF and
    // DIV_COLUNA 12, matching the order of the values given to TMatrizAtiva.
    EXPECT_EQ(dtm.Campo("TIPOONIBUS").AsInteger(), 1);
    EXPECT_TRUE(dtm.Campo("NOVO").IsNull());
    EXPECT_EQ(dtm.Cds_Rotulos().Get("NRO_DESTINO"), Value(std::int32_t{2}))
        << "the list stands on the new number";
    EXPECT_TRUE(dtm.Cds_DestinosExtras().IndexActive());

    // The extras kept their numbers, and the label sync works again.
    dtm.DefinirExtra(true);
    dtm.MontarRotulos(true);
    EXPECT_EQ(Rows(dtm), Strings{"1:2:E2"});
    Add(dtm, {2, 2, "EL2", false, true});
    EXPECT_EQ(Labels(dtm), Strings{"2 1=E2 2=EL2"});

    // Inserting past the end shifts nothing.
    ASSERT_TRUE(dtm.InserirDestino(TMatrizAtiva{2}, 9));
    EXPECT_EQ(Rows(dtm), (Strings{"1:2:E2", "2:2:EL2", "2:9:-"}));
}

TEST_F(DtmDestinoTest, RemovingANumberClosesTheGap)
{
    for (int n = 1; n <= 5; ++n) {
        Add(dtm, {1, n, "F" + std::to_string(n)});
    }
    for (int n = 1; n <= 3; ++n) {
        Add(dtm, {2, n, "L" + std::to_string(n)});
    }
    // A placeholder for number 6 on panel 1 with an empty label; it moves down with the other
    // rows.
    Add(dtm, {1, 6, "", true});
    Add(dtm, {1, 2, "E2", false, true});
    ASSERT_TRUE(dtm.Cds_Rotulos().Locate({{0, std::int32_t{2}}}));
    // Removing number 2 deletes its rows on every panel of the shown kind and moves each later
    // number down by one, the placeholder too (6 becomes 5).
    ASSERT_TRUE(dtm.RemoverDestino());

    EXPECT_EQ(Rows(dtm),
              (Strings{"1:1:F1", "1:2:F3", "1:3:F4", "1:4:F5", "1:5:", "2:1:L1", "2:2:L3"}));
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1", "2 1=F3 2=L3", "3 1=F4", "4 1=F5", "5 1="}));
    EXPECT_EQ(dtm.Cds_Rotulos().Get("NRO_DESTINO"), Value(std::int32_t{2}))
        << "the list stands where it was";
    // The placeholder now holds number 5, so the last counted number is 4.
    EXPECT_EQ(dtm.UltimoDestino(1), 4);
    EXPECT_EQ(dtm.Cds_DestinosExtras().AllRows().size(), 8u) << "the extra is untouched";

    // Removing the last number keeps the list at its new end.
    dtm.Cds_Rotulos().Last();
    ASSERT_TRUE(dtm.RemoverDestino());
    EXPECT_EQ(Labels(dtm).back(), "4 1=F5");
    EXPECT_EQ(dtm.Cds_Rotulos().Get("NRO_DESTINO"), Value(std::int32_t{4}));
}

TEST_F(DtmDestinoTest, RemovingTheOnlyNumberEmptiesTheListAndItsPlaceholders)
{
    Add(dtm, {1, 1, "F1"});
    Add(dtm, {2, 1, "", true});
    Add(dtm, {1, 1, "E1", false, true});
    // The label table stands on number 1, so F1 and panel 2's placeholder for number 1 both go,
    // while the extra stays hidden.
    ASSERT_TRUE(dtm.RemoverDestino());
    EXPECT_TRUE(dtm.Cds_Rotulos().IsEmpty());
    EXPECT_TRUE(dtm.Cds_DestinosExtras().IsEmpty());
    EXPECT_FALSE(dtm.RemoverDestino()) << "an empty list removes nothing";

    dtm.DefinirExtra(true);
    dtm.MontarRotulos(true);
    EXPECT_EQ(Rows(dtm), Strings{"1:1:E1"});
}

TEST_F(DtmDestinoTest, NewLineReplacesThePlaceholderOfItsPanelAndKindOnly)
{
    // Placeholders for number 2 on panels 1 and 2, and an extra placeholder for number 3 on panel
    // 1.
    Add(dtm, {1, 1, "F1"});
    Add(dtm, {1, 2, "", true});
    Add(dtm, {2, 2, "", true});
    Add(dtm, {1, 3, "", true, true});
    EXPECT_EQ(dtm.UltimoDestino(1), 1) << "placeholders are not counted";
    EXPECT_EQ(dtm.UltimoDestino(2), 0);
    EXPECT_EQ(dtm.UltimoDestino(3), 0);

    // NovaLinha starts an insert with TIPOONIBUS 1 and leaves PAINEL null for the caller to set.
    ASSERT_TRUE(dtm.NovaLinha(1));
    EXPECT_EQ(dtm.Cds_DestinosExtras().CurrentState(), MemTable::State::Insert);
    EXPECT_EQ(dtm.Campo("TIPOONIBUS").AsInteger(), 1);
    EXPECT_TRUE(dtm.Campo("PAINEL").IsNull());
    dtm.Campo("PAINEL").SetInteger(1);
    dtm.Campo("EXTRA").SetBoolean(false);
    dtm.Campo("NRO_DESTINO").SetInteger(dtm.UltimoDestino(1) + 1);
    dtm.Campo("NOVO").SetBoolean(true);
    // The post on panel 1 takes the place of panel 1's placeholder, leaving a null label at 1:2.
    // Panel 2's placeholder and the extra one stay, so 4 rows remain.
    ASSERT_TRUE(dtm.Gravar());
    EXPECT_EQ(Rows(dtm), (Strings{"1:1:F1", "1:2:-", "2:2:"}));
    EXPECT_EQ(dtm.Cds_DestinosExtras().AllRows().size(), 4u) << "the extra's placeholder stays";
}

TEST_F(DtmDestinoTest, FieldsByNameNumberAndType)
{
    Add(dtm, {1, 1, "A"});
    // CONFIG_PAINEL3 exists and is a blob. CONFIG_PAINEL9 does not exist, so that lookup gives a
    // false field.
    EXPECT_TRUE(dtm.CampoBlob("CONFIG_PAINEL", 3));
    EXPECT_EQ(dtm.CampoNumerado("CONFIG_PAINEL", 3).Name(), "CONFIG_PAINEL3");
    EXPECT_FALSE(dtm.CampoBlob("ROTULO", 1)) << "a text field is not a blob";
    EXPECT_FALSE(dtm.CampoNumerado("CONFIG_PAINEL", 9));
    EXPECT_FALSE(dtm.Campo("NOPE"));
    EXPECT_EQ(dtm.Campo("ROTULO").AsString(), "A");
    EXPECT_TRUE(dtm.Campo("DIV_COLUNA").IsNull());
    // A null integer field reads as 0.
    EXPECT_EQ(dtm.Campo("DIV_COLUNA").AsInteger(), 0);

    ASSERT_TRUE(dtm.Editar());
    // Building the string with a length of 3 keeps the zero byte in the middle, and the blob must
    // give all three bytes back.
    dtm.CampoBlob("CONFIG_PAINEL", 1).SetString(std::string("\x01\x00\xFF", 3));
    // 150 characters are written, and the check below expects 100 to be kept.
    dtm.Campo("ROTULO1").SetString(std::string(150, 'z'));
    ASSERT_TRUE(dtm.Gravar());
    EXPECT_EQ(dtm.CampoBlob("CONFIG_PAINEL", 1).AsString(), std::string("\x01\x00\xFF", 3));
    EXPECT_EQ(dtm.Campo("ROTULO1").AsString().size(), 100u) << "texts are cut to their size";
}

namespace {
class CountingListener : public store::TableListener {
  public:
    // Counts every change notice the table sends, whatever the change.
    void TableChanged(const MemTable&, store::TableChange) override { ++count; }
    int count = 0;
};
} // namespace

TEST_F(DtmDestinoTest, SavedPositionSilencesTheViewsDuringAWalk)
{
    for (int n = 1; n <= 3; ++n) {
        Add(dtm, {1, n, "F" + std::to_string(n)});
    }
    // The current row becomes index 1, which is F2; RestaurarPosicao must bring it back.
    dtm.Cds_DestinosExtras().MoveTo(1);
    CountingListener listener;
    dtm.Cds_DestinosExtras().AddListener(&listener);

    // Between GuardarPosicao and RestaurarPosicao, moving through the rows sends no notices. The
    // restore then sends exactly one.
    dtm.GuardarPosicao();
    Strings walked;
    for (dtm.Primeiro(); dtm.TemRegistroAtual(true); dtm.Proximo()) {
        walked.push_back(dtm.Campo("ROTULO1").AsString());
    }
    // After the walk ends, TemRegistroAtual(true) answers false, while TemRegistroAtual(false)
    // still answers true.
    EXPECT_FALSE(dtm.TemRegistroAtual(true));
    EXPECT_TRUE(dtm.TemRegistroAtual(false));
    EXPECT_EQ(listener.count, 0);
    dtm.RestaurarPosicao();
    EXPECT_EQ(walked, (Strings{"F1", "F2", "F3"}));
    EXPECT_EQ(dtm.Campo("ROTULO1").AsString(), "F2");
    EXPECT_EQ(listener.count, 1) << "one reset after the walk";
    dtm.Cds_DestinosExtras().RemoveListener(&listener);
}

namespace {

// Every row of both kinds, in a fixed order, so two tables can be compared.
std::vector<MemTable::Values> AllSorted(TDtm_Destino& dtm)
{
    std::vector<MemTable::Values> rows;
    for (const MemTable::Values* row : dtm.Cds_DestinosExtras().AllRows()) {
        rows.push_back(*row);
    }
    // AllRows includes hidden rows. Sorting lets two tables be compared whatever order their rows
    // are in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

TEST_F(DtmDestinoTest, WholeNumbersAreTakenOutPutBackAndReplacedWithTheirRows)
{
    for (int n = 1; n <= 3; ++n) {
        Add(dtm, {1, n, "F" + std::to_string(n)});
        Add(dtm, {2, n, "L" + std::to_string(n)});
    }
    Add(dtm, {1, 2, "E2", false, true});
    const auto original = AllSorted(dtm);
    // LinhasDoNumero gives only the shown kind's rows for the number, one per panel.
    const std::vector<MemTable::Values> dois = dtm.LinhasDoNumero(2);
    ASSERT_EQ(dois.size(), 2u) << "both panels of number 2, not the extra";

    // FecharNumero removes number 2 and moves 3 down to 2. AbrirNumero makes room again and puts
    // the saved rows back at 2.
    dtm.FecharNumero(2);
    EXPECT_EQ(Rows(dtm), (Strings{"1:1:F1", "1:2:F3", "2:1:L1", "2:2:L3"}));
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1", "2 1=F3 2=L3"}));
    dtm.AbrirNumero(2, dois);
    EXPECT_EQ(AllSorted(dtm), original) << "the extra kept its number throughout";
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1", "2 1=F2 2=L2", "3 1=F3 2=L3"}));

    // Replacing: none takes the number's rows out without renumbering, and
    // the rows kept put it back; the labels follow each time.
    const std::vector<MemTable::Values> tres = dtm.LinhasDoNumero(3);
    // An empty replacement removes number 3's rows. Number 3 was the last, so the removal leaves
    // no gap in the labels.
    dtm.TrocarLinhasDoNumero(3, {});
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1", "2 1=F2 2=L2"}));
    // Putting back only the panel-1 row restores number 3 with its front label alone.
    dtm.TrocarLinhasDoNumero(3, {tres[0]});
    EXPECT_EQ(Labels(dtm), (Strings{"1 1=F1 2=L1", "2 1=F2 2=L2", "3 1=F3"}));
    dtm.TrocarLinhasDoNumero(3, tres);
    EXPECT_EQ(AllSorted(dtm), original);

    // The label sync of a post works again afterwards.
    Add(dtm, {1, 4, "F4"});
    EXPECT_EQ(Labels(dtm).back(), "4 1=F4");
}

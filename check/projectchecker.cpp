/*
 * Collects the table's rows one at a time and turns them into a CheckReport once all are in. Take
 * builds a CheckedRow from each exported row on a known panel position. When the row's kind is in
 * scope, Take scans each slot stream once for lit LEDs, unreadable content, text warnings and
 * legibility, and records where that row's findings end. Finish restores table order, drops rows
 * and findings on unchecked positions, counts numbers, runs the export and number rules across
 * rows, filters by scope and sorts for listing. Every Take must come before Finish.
 */
#include "projectchecker.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <unordered_map>

#include "checkedrow.h"
#include "contentscan.h"
#include "exportrules.h"
#include "glyphmetrics.h"
#include "legibilityrules.h"
#include "numberrules.h"
#include "sentido.h"
#include "textrules.h"

namespace {

using checkrules::CheckedRow;

bool InScope(const CheckScope& scope, bool extra) noexcept
{
    return extra ? scope.extras : scope.destinations;
}

// Binary search requires `checked` to be sorted and deduplicated, which Finish does before any
// call.
bool Checked(const std::vector<PanelPosition>& checked, PanelPosition position)
{
    return std::binary_search(checked.begin(), checked.end(), position);
}

} // namespace

// Holds everything the checker keeps between the calls to Take and the call to Finish.
struct ProjectChecker::State {
    // Members are initialized in declaration order, not in this list's order. Table, scope,
    // fields, texts, glyphs and findings are declared before context, so the references context
    // takes are to members already built; declaring context above them would break that.
    State(const store::MemTable& checkedTable, const CheckScope& checkScope)
        : table(checkedTable), scope(checkScope), fields(checkedTable),
          texts(), context{fields, texts, glyphs, findings}
    {
    }

    // Reads each slot of a row once: whether it lights anything, what
    // cannot be read, and the warnings of its text.
    void CheckSlots(const LinhaExportada& line, CheckedRow& row, const SlotText& slotText,
                    ContentBits* bits)
    {
        // The slots are counted before any is scanned, because each slot's text rules are given
        // the total.
        int slotsWithText = 0;
        for (int slot = 1; slot <= store::kSlotCount; ++slot) {
            slotsWithText += slotText(slot) ? 1 : 0;
        }
        // The file moves a destination sideways when its first slot says so.
        const bool scrolls =
            !row.extra && RolagemDoCodigoArquivo(line.Inteiro(fields.sentido)) == tsEsquerda;
        // Slots are appended in increasing order, so `lit` stays sorted for the binary_search in
        // CheckGaps.
        std::vector<int> lit;
        for (int slot = 1; slot <= store::kSlotCount; ++slot) {
            const std::optional<std::string_view> text = slotText(slot);
            if (!text) {
                continue;
            }
            scan.Read(*text, bits);
            // A row is shown once any of its slots lights an LED; numberrules uses this to tell
            // Text from Empty.
            row.shown = row.shown || scan.anyLit;
            if (scan.anyLit) {
                lit.push_back(slot);
            }
            if (scan.error) {
                // This finding is added whatever scope.warnings says; it is an error, so the final
                // filter in Finish keeps it.
                context.Add(Rule::UnreadableContent, row, slot,
                            texts.UnreadableContent(*scan.error));
            }
            if (scope.warnings) {
                // Slot s reads its time from tempos[s - 1].
                const int seconds = line.Inteiro(fields.tempos[static_cast<std::size_t>(slot - 1)]);
                checkrules::CheckSlotText(context, row, slot, scan,
                                          {scrolls, slotsWithText, seconds});
                checkrules::CheckLegibility(context, row, slot, scan, scrolls);
            }
        }
        CheckGaps(row, lit);
    }

    // The file holds a frame for every slot up to the last with a stream,
    // the texts first and then a blank frame for each slot that lights
    // nothing: a gap the designer skips still shows on the sign.
    void CheckGaps(const CheckedRow& row, const std::vector<int>& lit)
    {
        // rotatingTexts is the last slot with a stream, so frames minus lit slots gives the blank
        // frames. For example, streams on slots 1, 2 and 3 with slot 2 lighting nothing give 3 - 2
        // = 1.
        const int blankFrames = row.rotatingTexts - static_cast<int>(lit.size());
        // A row that lights nothing gets no SlotGap finding.
        if (!scope.warnings || lit.empty() || blankFrames <= 0) {
            return;
        }
        std::vector<int> empty;
        // Only slots up to rotatingTexts are frames; slots past the last stream are not listed.
        for (int slot = 1; slot <= row.rotatingTexts; ++slot) {
            if (!std::binary_search(lit.begin(), lit.end(), slot)) {
                empty.push_back(slot);
            }
        }
        context.Add(Rule::SlotGap, row, 0,
                    texts.SlotGap(texts.SlotList(empty), texts.SlotList(lit), blankFrames));
    }

    // The rows in the table's order, each with its own findings, which the
    // rows' order decides as much as the rows themselves.
    void PutInTableOrder()
    {
        // Rows are matched to their place in the table by the address of their Values.
        std::unordered_map<const store::MemTable::Values*, std::size_t> place;
        const auto all = table.AllRows();
        for (std::size_t i = 0; i < all.size(); ++i) {
            place.emplace(all[i], i);
        }
        auto placeOf = [&place](const CheckedRow& row) {
            const auto found = place.find(row.values);
            // A row whose values are not among the table's rows sorts after every other row.
            // stable_sort keeps such rows, and rows with equal places, in the order Take received
            // them.
            return found == place.end() ? place.size() : found->second;
        };
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return placeOf(rows[a]) < placeOf(rows[b]);
        });
        std::vector<CheckedRow> sortedRows;
        std::vector<Finding> sortedFindings;
        sortedRows.reserve(rows.size());
        sortedFindings.reserve(findings.size());
        for (const std::size_t i : order) {
            sortedRows.push_back(rows[i]);
            // Each row's range of findings moves with the row. This holds only while every finding
            // belongs to a row, which is why Finish calls this before any cross-row rule adds
            // findings.
            std::move(findings.begin() + static_cast<std::ptrdiff_t>(firstFinding[i]),
                      findings.begin() + static_cast<std::ptrdiff_t>(firstFinding[i + 1]),
                      std::back_inserter(sortedFindings));
        }
        rows = std::move(sortedRows);
        findings = std::move(sortedFindings);
    }

    const store::MemTable& table;
    // A negative index means the table has no such field; Take then gives every row division 0.
    const int divisionField = table.FieldIndex("DIV_COLUNA");
    const CheckScope scope;
    const CamposExportados fields;
    const CheckTexts texts;
    GlyphMetrics glyphs;
    std::vector<Finding> findings;
    const checkrules::Context context;
    std::vector<CheckedRow> rows;
    // Row i's findings stand from firstFinding[i] to firstFinding[i + 1].
    std::vector<std::size_t> firstFinding{0};
    ContentScan scan;
};

ProjectChecker::ProjectChecker(const store::MemTable& table, const CheckScope& scope)
    : mState(std::make_unique<State>(table, scope))
{
}

ProjectChecker::~ProjectChecker() = default;

bool ProjectChecker::Take(const store::MemTable::Values& values, const SlotText& slotText,
                          ContentBits* bits)
{
    State& state = *mState;
    const LinhaExportada line(state.fields, values);
    // Which positions are checked is known once every row is read: a row
    // on any position is kept until then.
    const auto position = store::PanelPositionFromNumber(line.Painel());
    // Rows that are not exported, or whose panel number maps to no position, are dropped and leave
    // no entry in rows or firstFinding.
    if (!line.Exportada() || !position) {
        return false;
    }
    // shown starts false and is set only by a lit slot. A row with no slot stream keeps the 1 it
    // starts with as its rotating-text count.
    CheckedRow row{&values,
                   line.Extra(),
                   line.Numero(),
                   *position,
                   line.Inteiro(state.fields.linhas),
                   line.Inteiro(state.fields.colunas),
                   false,
                   1,
                   state.divisionField < 0 ? 0 : line.Inteiro(state.divisionField)};
    // The last slot that has a stream counts the rotating texts, an empty
    // slot before it included, as the export counts them.
    for (int slot = 1; slot <= store::kSlotCount; ++slot) {
        if (slotText(slot)) {
            row.rotatingTexts = slot;
        }
    }
    // Rows of a kind out of scope are still kept, without findings, so the export and number rules
    // in Finish see them.
    const bool read = InScope(state.scope, row.extra);
    if (read) {
        state.CheckSlots(line, row, slotText, bits);
    }
    state.rows.push_back(row);
    // Records where this row's findings end, which keeps firstFinding one entry longer than rows.
    state.firstFinding.push_back(state.findings.size());
    // Returns false both for a dropped row and for a kept row whose kind is out of scope.
    return read;
}

bool ProjectChecker::Take(const store::MemTable::Values& values,
                          const store::ProjectFile::Streams& streams, ContentBits* bits)
{
    const auto& slotFields = mState->fields.conteudo;
    // Slot s takes the stream found at the index of its content field, conteudo[s - 1].
    return Take(
        values,
        [&](int slot) {
            return streams[static_cast<std::size_t>(
                slotFields[static_cast<std::size_t>(slot - 1)])];
        },
        bits);
}

CheckReport ProjectChecker::Finish(const std::vector<PanelPosition>& positions,
                                   const std::vector<std::string>& missingColumns)
{
    State& state = *mState;
    const CheckScope& scope = state.scope;
    // The positions are sorted and deduplicated so that Checked can binary search and front() is
    // the lowest position, which CheckNumbers treats as the first record.
    std::vector<PanelPosition> checked = positions;
    std::sort(checked.begin(), checked.end());
    checked.erase(std::unique(checked.begin(), checked.end()), checked.end());

    // So far every finding is one row's own.
    state.PutInTableOrder();
    auto& findings = state.findings;
    // Row findings on unchecked positions are removed; findings with no position stay.
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&](const Finding& f) {
                                      return f.position && !Checked(checked, *f.position);
                                  }),
                   findings.end());
    auto& rows = state.rows;
    rows.erase(
        std::remove_if(rows.begin(), rows.end(),
                       [&](const CheckedRow& row) { return !Checked(checked, row.position); }),
        rows.end());

    CheckReport report;
    // Indexed by `extra`, 0 for destinations and 1 for extras. The sets count each number once
    // however many positions it appears on.
    std::set<int> numbers[2];
    for (const CheckedRow& row : rows) {
        if (InScope(scope, row.extra)) {
            numbers[row.extra].insert(row.number);
        }
    }
    report.destinations = static_cast<int>(numbers[0].size());
    report.extras = static_cast<int>(numbers[1].size());

    // CheckExport runs whatever the scope; its findings are filtered below by kind and level like
    // all the others.
    checkrules::CheckExport(state.context, rows, checked, missingColumns);
    // With no checked position there is no first record, so the number rules are skipped.
    if (!checked.empty()) {
        for (bool extra : {false, true}) {
            if (InScope(scope, extra)) {
                checkrules::CheckNumbers(state.context, rows, extra, checked.front());
            }
        }
    }

    // Findings of kinds out of scope, and warnings when only errors are asked for, are dropped
    // only after every rule has run.
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&](const Finding& f) {
                                      return !InScope(scope, f.extra)
                                             || (!scope.warnings && f.Level() == Severity::Warning);
                                  }),
                   findings.end());
    // stable_sort keeps findings with equal keys in the table order set above.
    std::stable_sort(findings.begin(), findings.end(), ListedBefore);
    report.findings = std::move(findings);
    findings.clear();
    return report;
}

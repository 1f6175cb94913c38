/*
 * Checks the rows of one kind (destinations or extras) against each other. CheckNumbers first
 * folds the rows into what each panel position shows of each number (missing, empty or text) and
 * into the positions that any row uses. It then runs three passes in turn: numbers the header
 * count cannot reach, used positions left without text for a number, and front labels that two
 * numbers share. Each pass adds its findings through the context.
 */
#include "numberrules.h"

#include <array>
#include <map>
#include <string>

#include "codificacao.h"

namespace checkrules {
namespace {

// The order matters: std::max in CheckNumbers keeps Text over Empty over Missing when several rows
// share a number and position.
enum class Shows : unsigned char { Missing, Empty, Text };

// What each position shows of one number.
using NumberShows = std::array<Shows, store::kPanelPositionCount>;

std::size_t Index(PanelPosition position)
{
    // PanelOrder counts from 1, so this gives the 0-based index used by NumberShows and the used
    // array.
    return static_cast<std::size_t>(store::PanelOrder(position) - 1);
}

std::string Code(PanelPosition position)
{
    return std::string(store::PanelCode(position));
}

void CheckReach(const Context& context, const std::vector<CheckedRow>& rows, bool extra,
                PanelPosition first, const std::map<int, NumberShows>& numbers)
{
    // The header counts the numbers of the first panel record, as the
    // panel's QtdeDestinos or QtdeExtras does: every number but 0.
    int counted = 0;
    for (const auto& [number, shows] : numbers) {
        // A number counts only if it has a row on `first`. For example, numbers 0, 1, 2 and 4 on
        // `first` count 3, so a row numbered 4 is reported as above the count.
        counted += number != 0 && shows[Index(first)] != Shows::Missing ? 1 : 0;
    }
    for (const CheckedRow& row : rows) {
        if (row.extra != extra) {
            continue;
        }
        // Zero and negative numbers get their own message. Numbers above the count are unreachable
        // whatever position the row is on.
        if (row.number < 1) {
            context.Add(Rule::UnreachableNumber, row, 0, context.texts.NumberBelowOne(row.number));
        } else if (row.number > counted) {
            context.Add(Rule::UnreachableNumber, row, 0,
                        context.texts.Unreachable(extra, row.number, counted, Code(first)));
        }
    }
}

void CheckShown(const Context& context, bool extra, const std::map<int, NumberShows>& numbers,
                const std::array<bool, store::kPanelPositionCount>& used)
{
    for (const auto& [number, shows] : numbers) {
        std::optional<PanelPosition> shownOn;
        // The first position in AllPanelPositions order that shows text is the one the BlankPanel
        // message names.
        for (PanelPosition position : store::AllPanelPositions()) {
            if (!shownOn && shows[Index(position)] == Shows::Text) {
                shownOn = position;
            }
        }
        // A number with text on no position gets one EmptyNumber finding and no BlankPanel
        // findings.
        if (!shownOn) {
            const CheckTexts::Words words = context.texts.Empty(extra, number);
            context.Add(Rule::EmptyNumber, extra, number, std::nullopt, 0, words.message,
                        words.action);
            continue;
        }
        for (PanelPosition position : store::AllPanelPositions()) {
            const Shows here = shows[Index(position)];
            // Only positions that some row of this kind uses are compared. The message is told
            // whether the number's row there exists but is empty, or is missing altogether.
            if (used[Index(position)] && here != Shows::Text) {
                const CheckTexts::Words words =
                    context.texts.Blank(extra, number, here == Shows::Empty, Code(*shownOn));
                context.Add(Rule::BlankPanel, extra, number, position, 0, words.message,
                            words.action);
            }
        }
    }
}

void CheckFrontLabels(const Context& context, const std::vector<CheckedRow>& rows, bool extra)
{
    // The controller lists the numbers by the 12 label bytes of the front
    // panel's blocks; a blank label is all zero and names nothing.
    std::map<std::string, int> firstWithLabel;
    for (const CheckedRow& row : rows) {
        if (row.extra != extra || row.position != PanelPosition::F) {
            continue;
        }
        const auto* label =
            std::get_if<std::string>(&(*row.values)[std::size_t(context.fields.rotulo)]);
        std::string bytes;
        codificacao::GravarRotulo(label ? *label : std::string(), bytes);
        // The zero test runs on the bytes GravarRotulo writes, so a label that encodes to all
        // zeros is skipped just like a missing one.
        if (bytes == std::string(bytes.size(), '\0')) {
            continue;
        }
        // The first row with a given label keeps it. A later row with the same bytes and another
        // number is reported against that first number, while rows of the same number that share a
        // label are not findings.
        const auto [known, added] = firstWithLabel.emplace(bytes, row.number);
        if (!added && known->second != row.number) {
            // The label is shown up to its first zero byte, or in full if it has none.
            const std::string shown = bytes.substr(0, bytes.find('\0'));
            context.Add(Rule::SameFrontLabel, row, 0,
                        context.texts.SameFrontLabel(shown, extra, known->second));
        }
    }
}

} // namespace

void CheckNumbers(const Context& context, const std::vector<CheckedRow>& rows, bool extra,
                  PanelPosition first)
{
    std::map<int, NumberShows> numbers;
    std::array<bool, store::kPanelPositionCount> used{};
    for (const CheckedRow& row : rows) {
        if (row.extra != extra) {
            continue;
        }
        NumberShows& shows = numbers[row.number];
        Shows& here = shows[Index(row.position)];
        // When several rows have the same number and position, the most shown wins: one row with
        // lit text makes the position Text.
        here = std::max(here, row.shown ? Shows::Text : Shows::Empty);
        used[Index(row.position)] = true;
    }
    // All three passes read the same rows, each filtering them by `extra` itself.
    CheckReach(context, rows, extra, first, numbers);
    CheckShown(context, extra, numbers, used);
    CheckFrontLabels(context, rows, extra);
}

} // namespace checkrules

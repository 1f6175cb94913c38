/*
 * Maps each Rule to its stable code and severity through one table indexed by the enum's value,
 * and gives the order in which findings are listed. RuleCode, RuleSeverity and AllRules all read
 * that table. Its rows must therefore stay in the enum's declaration order: a row out of place
 * would give a rule another rule's code and severity.
 */
#include "finding.h"

#include <tuple>

namespace {

struct RuleInfo {
    Rule rule;
    std::string_view code;
    Severity severity;
};

// Row i must describe the Rule whose value is i, because Info indexes without searching. AllRules
// lists the rules in this row order, so the errors come before the warnings.
constexpr RuleInfo kRules[] = {
    {Rule::PanelSize, "E-SIZE", Severity::Error},
    {Rule::FieldValue, "E-VALUE", Severity::Error},
    {Rule::NoDestination, "E-NODEST", Severity::Error},
    {Rule::DepartureTimeFont, "E-TIMEFONT", Severity::Error},
    {Rule::UnreadableContent, "E-CONTENT", Severity::Error},
    {Rule::UnreachableNumber, "E-REACH", Severity::Error},
    {Rule::TooWide, "W-WIDTH", Severity::Warning},
    {Rule::TooTall, "W-HEIGHT", Severity::Warning},
    {Rule::MissingGlyph, "W-GLYPH", Severity::Warning},
    {Rule::BlankPanel, "W-BLANK", Severity::Warning},
    {Rule::SameFrontLabel, "W-LABEL", Severity::Warning},
    {Rule::StillSlot, "W-STILL", Severity::Warning},
    {Rule::EmptyNumber, "W-EMPTY", Severity::Warning},
    {Rule::SlowScroll, "W-SLOW", Severity::Warning},
    {Rule::SlotGap, "W-GAP", Severity::Warning},
    {Rule::SmallLetters, "W-SMALL", Severity::Warning},
};

const RuleInfo& Info(Rule rule) noexcept
{
    return kRules[static_cast<std::size_t>(rule)];
}

} // namespace

std::string_view RuleCode(Rule rule) noexcept
{
    return Info(rule).code;
}

Severity RuleSeverity(Rule rule) noexcept
{
    return Info(rule).severity;
}

const std::vector<Rule>& AllRules()
{
    // The vector is built from the table rows on the first call only; every later call returns the
    // same vector.
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> all;
        for (const RuleInfo& info : kRules) {
            all.push_back(info.rule);
        }
        return all;
    }();
    return rules;
}

std::vector<int> Finding::Addresses() const
{
    // A finding with no position has no addresses.
    return position ? store::PanelAddresses(*position) : std::vector<int>{};
}

bool ListedBefore(const Finding& a, const Finding& b) noexcept
{
    // Tuples compare field by field, and false sorts before true, so destinations come before
    // extras. PanelOrder counts from 1 (numberrules indexes by PanelOrder - 1), so the 0 given to
    // a finding with no position sorts it before every position.
    auto key = [](const Finding& f) {
        return std::make_tuple(f.extra, f.number, f.position ? store::PanelOrder(*f.position) : 0,
                               f.slot, static_cast<int>(f.rule));
    };
    return key(a) < key(b);
}

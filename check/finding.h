#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "panelposition.h"
#include "usertext.h"

// One thing the check of a project found, named by a rule whose code stays
// the same from release to release, so that users can grep for it and
// scripts can filter on it.
enum class Rule {
    PanelSize,         // E-SIZE
    FieldValue,        // E-VALUE
    NoDestination,     // E-NODEST
    DepartureTimeFont, // E-TIMEFONT
    UnreadableContent, // E-CONTENT
    UnreachableNumber, // E-REACH
    TooWide,           // W-WIDTH
    TooTall,           // W-HEIGHT
    MissingGlyph,      // W-GLYPH
    BlankPanel,        // W-BLANK
    SameFrontLabel,    // W-LABEL
    StillSlot,         // W-STILL
    EmptyNumber,       // W-EMPTY
    SlowScroll,        // W-SLOW
    SlotGap,           // W-GAP
    SmallLetters,      // W-SMALL
};

// Errors: the export refuses the project, or the sign would show something
// else than the designer. Warnings: the sign shows it, but probably not
// what was meant.
enum class Severity { Error, Warning };

std::string_view RuleCode(Rule rule) noexcept;
Severity RuleSeverity(Rule rule) noexcept;
// Every rule, errors first, in the order of the table above.
const std::vector<Rule>& AllRules();

struct Finding {
    Rule rule = Rule::PanelSize;
    bool extra = false;
    int number = 0; // 0: the project as a whole
    std::optional<PanelPosition> position;
    int slot = 0;               // the rotating slot 1..8; 0 for the row or the number
    platform::UserText message; // what is wrong, for the user's language
    platform::UserText action;  // what the user can do about it, likewise

    std::string_view Code() const noexcept { return RuleCode(rule); }
    Severity Level() const noexcept { return RuleSeverity(rule); }
    // The controller addresses of the position (2 and 5 for the side panel).
    std::vector<int> Addresses() const;
};

// The order findings are listed in: destinations before extras, then by
// number, position (the project as a whole and no position first), slot,
// and the rule's place in the table.
bool ListedBefore(const Finding& a, const Finding& b) noexcept;

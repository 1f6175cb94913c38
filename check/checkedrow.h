#pragma once

// What the rules of the check share: the rows the walk kept, and the way a
// finding is added. Internal to the check.
#include <optional>
#include <string>
#include <vector>

#include "checktexts.h"
#include "finding.h"
#include "linhaexportada.h"
#include "memtable.h"

class GlyphMetrics;

namespace checkrules {

// A row that goes into the file, on a position being checked.
struct CheckedRow {
    const store::MemTable::Values* values;
    bool extra;
    int number;
    PanelPosition position;
    int rows;
    int columns;
    bool shown;        // some slot lights an LED
    int rotatingTexts; // the last slot that has a stream, 1 when none has
    int division = 0;  // the column the left part ends at; 0 for none
};

struct Context {
    const CamposExportados& fields;
    const CheckTexts& texts;
    GlyphMetrics& glyphs;
    std::vector<Finding>& findings;

    void Add(Rule rule, bool extra, int number, std::optional<PanelPosition> position, int slot,
             platform::UserText message, platform::UserText action) const
    {
        findings.push_back(
            {rule, extra, number, position, slot, std::move(message), std::move(action)});
    }
    void Add(Rule rule, const CheckedRow& row, int slot, CheckTexts::Words words) const
    {
        Add(rule, row.extra, row.number, row.position, slot, std::move(words.message),
            std::move(words.action));
    }
};

} // namespace checkrules

#pragma once

#include <string_view>

#include "memtable.h"

class GlyphMetrics;
struct ContentScan;

// How far a text runs past a panel: at the right edge (only a text that
// does not scroll) and at the bottom, in LEDs, and the first character that
// does. What the check lists as W-WIDTH and W-HEIGHT.
struct TextOverrun {
    int right = 0;
    unsigned char firstRight = 0;
    int bottom = 0;
    unsigned char firstBottom = 0;

    bool Any() const noexcept { return right > 0 || bottom > 0; }
};

TextOverrun MeasureOverrun(GlyphMetrics& glyphs, const ContentScan& scan, int rows, int columns,
                           bool scrolls);

// What giving a vehicle position another panel size does to the project:
// the numbers (destinations and extras) that have a panel there, and the
// slot texts that would no longer fit it. The texts stay as they are.
struct PanelRefit {
    int numbers = 0;
    int textsCut = 0;
};

// `table` is the destination table; `panel` the position's panel number.
PanelRefit MeasurePanelRefit(const store::MemTable& table, int panel, int rows, int columns);

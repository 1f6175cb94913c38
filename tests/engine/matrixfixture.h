#pragma once

#include <memory>
#include <string>

#include "fakehost.h"
#include "flexled.h"

// A matrix on a fake screen, shown and ready for typing like one in the
// designer.
struct Panel {
    Panel(int rows, int cols, TTipoFonte font, bool scroll = false, int division = 0);

    FakeHost host;
    std::unique_ptr<TFlexLed> m;
};

// The records as "char:row:column:width" joined by spaces, after checking
// that every Ordem equals its place in the list.
std::string Records(const TFlexLed& m);

// The lit cells of rows 1..rows as picture lines, columns 1..cols.
std::string Picture(TFlexLed& m, int rows, int cols);

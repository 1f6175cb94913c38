#pragma once

#include <QString>
#include <string>
#include <vector>

#include "dtm_destino.h"
#include "listinglayout.h"

class QApplication;

namespace listingtest {

// The one application object of the test process, made on first use.
QApplication& App();

// One destination row: a panel number, the destination number and its
// slot-1 label (Windows-1252).
struct Row {
    int panel;
    int number;
    std::string label;
};

// A data module with its table open, the rows posted and the labels built.
void Fill(TDtm_Destino& dtm, const std::vector<Row>& rows);

// `count` numbers labelled on the front panel; the numbers in `blank` get a
// blank label instead.
std::vector<Row> FrontNumbers(int count, const std::vector<int>& blank = {});

listing::PositionFlags Flags(const std::vector<PanelPosition>& positions);

} // namespace listingtest

// Readable QString failures.
void PrintTo(const QString& text, std::ostream* out);

/*
 * Shrinks a grid's columns after the first in proportion, so together they fit the width the first
 * column leaves. The filter installed on the viewport calls Fit on every resize. Widths are set
 * through the caller's callback rather than directly on the header.
 */
#include "gridcolumnfit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace {

// Narrower than this a column shows nothing of its title.
constexpr int kMenorLargura = 24;

} // namespace

GridColumnFit::GridColumnFit(QTableView& grid, std::function<void(int, int)> setWidth)
    : QObject(&grid), mGrid(grid), mSetWidth(std::move(setWidth))
{
    mGrid.viewport()->installEventFilter(this);
}

void GridColumnFit::Fit()
{
    const QHeaderView& titulos = *mGrid.horizontalHeader();
    const int colunas = titulos.count();
    // With one column or none there is nothing to share out.
    if (colunas < 2) {
        return;
    }
    const int largura = mGrid.viewport()->width();
    const int livre = largura - titulos.sectionSize(0);
    int ocupada = 0;
    for (int c = 1; c < colunas; ++c) {
        ocupada += titulos.sectionSize(c);
    }
    // Widths stay as they are when the columns already fit or the first column fills the viewport.
    if (ocupada <= livre || livre <= 0) {
        return;
    }
    // Rounded down: the last column stretches into the pixels left over.
    const double fator = static_cast<double>(livre) / ocupada;
    // Example: 300 pixels free and 400 occupied give a factor of 0.75, so a 100-pixel column
    // becomes 75. No column goes below kMenorLargura.
    for (int c = 1; c < colunas; ++c) {
        mSetWidth(c, std::max(kMenorLargura, static_cast<int>(titulos.sectionSize(c) * fator)));
    }
}

bool GridColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mGrid.viewport() && event->type() == QEvent::Resize) {
        Fit();
    }
    return QObject::eventFilter(watched, event);
}

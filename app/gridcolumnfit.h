#pragma once

#include <QObject>
#include <functional>

class QTableView;

// Keeps a grid's columns within its width, as a grid whose columns are
// sized to fill it does: when they are wider than the grid, every column
// but the first shrinks in proportion, so no horizontal scroll bar appears;
// the first keeps its width and the last stretches into what is left. It
// follows every change of the grid's width.
class GridColumnFit final : public QObject {
  public:
    // `setWidth` sets a column's width as the program does, not the user.
    GridColumnFit(QTableView& grid, std::function<void(int column, int width)> setWidth);

    void Fit();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTableView& mGrid;
    std::function<void(int, int)> mSetWidth;
};

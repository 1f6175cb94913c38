#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

// The chosen glyph drawn large, one square per LED, with the cap-height and
// baseline guides. A press toggles the LED under the pointer and a drag
// carries that state over the LEDs it passes, as the pencil does on a panel;
// the stroke is told when the button is let go.
class GlyphGridWidget final : public QWidget {
    Q_OBJECT
  public:
    explicit GlyphGridWidget(QWidget* parent = nullptr);

    // Rows of '#' and '.', all as long; the guides as 1-based rows.
    void Show(const std::vector<std::string>& rows, int height, int capTopRow, int baselineRow);
    const std::vector<std::string>& Rows() const noexcept { return mRows; }
    // Pixels per LED; the widget takes the size the glyph needs.
    void SetCellSize(int pixels);
    int CellSize() const noexcept { return mCell; }
    // Middle of the LED at (row, column), 1-based, for a test's clicks.
    QPoint CellCentre(int row, int column) const;

    // The rows after a stroke that changed something.
    std::function<void(const std::vector<std::string>&)> OnStroke;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool CellAt(const QPoint& point, int& row, int& column) const;
    void Resize();

    std::vector<std::string> mRows;
    int mHeight = 0;
    int mCapTop = 0;
    int mBaseline = 0;
    int mCell = 16;
    bool mDrawing = false;
    bool mChanged = false;
    char mInk = '#';
};

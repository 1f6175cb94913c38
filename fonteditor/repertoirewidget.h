#pragma once

#include <QWidget>
#include <functional>

#include "tipofonte.h"

class FontEditDocument;

// Every printable character of the code page with its glyph drawn small,
// in a grid: a character without a glyph is shaded red, one whose glyph
// differs from the built-in one carries a blue corner, an edit not yet
// saved a star. A click chooses the character.
class RepertoireWidget final : public QWidget {
    Q_OBJECT
  public:
    RepertoireWidget(FontEditDocument& document, QWidget* parent = nullptr);

    void SetFont(TTipoFonte font);
    unsigned char Current() const noexcept { return mCurrent; }
    void SetCurrent(unsigned char code);
    // The middle of a character's cell, for a test's clicks.
    QPoint CellCentre(unsigned char code) const;

    std::function<void(unsigned char)> OnChoose;

    static constexpr int kColumns = 24;
    static constexpr int kCellWidth = 26;
    static constexpr int kCellHeight = 38;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    int IndexAt(const QPoint& point) const;
    QRect CellRect(int index) const;

    FontEditDocument& mDocument;
    TTipoFonte mFont = tfLumivaria8x5;
    unsigned char mCurrent = 'A';
};

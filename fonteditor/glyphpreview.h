#pragma once

#include <QWidget>
#include <string>
#include <unordered_map>

#include "flexled.h"
#include "headlesshost.h"
#include "matrixpicture.h"

// A line of text typed with a font on a matrix of the font's height, key by
// key as on a panel, with the glyphs not yet saved in place of the file's,
// and drawn by the panels' LED painter.
class GlyphPreview final : public QWidget {
    Q_OBJECT
  public:
    explicit GlyphPreview(QWidget* parent = nullptr);

    // `text` in Windows-1252; `pending` as FontEditDocument::PendingGlyphs.
    void Type(TTipoFonte font, const std::string& text,
              const std::unordered_map<int, std::string>& pending);
    TFlexLed& Matrix() noexcept { return mMatrix; }
    // The matrix's width in pixels: text past its columns is not typed, as
    // on a panel.
    static constexpr int kWidth = 900;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    HeadlessHost mHost;
    TFlexLed mMatrix{&mHost};
    MatrixPicture mPicture;
};

#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "editkind.h"
#include "flexled.h"
#include "matrixhost.h"
#include "matrixpicture.h"

// A TFlexLed on screen. The widget owns its matrix, paints what the matrix
// says, and passes it the mouse, the keys and the timer ticks; the widget
// itself plays the keyboard sink while text is entered.
class LedMatrixWidget final : public QWidget, public MatrixHost {
    Q_OBJECT
  public:
    explicit LedMatrixWidget(QWidget* parent = nullptr);
    ~LedMatrixWidget() override;

    TFlexLed& Matriz() noexcept { return *mMatriz; }
    const TFlexLed& Matriz() const noexcept { return *mMatriz; }

    // The panel number of the position (1, 2, 3, 4, 6, ... 16).
    int Tag() const noexcept { return mTag; }
    void SetTag(int tag) noexcept { mTag = tag; }

    QSize sizeHint() const override;

    // Paints the whole control into `destino` as a full repaint would.
    void PintarEm(QPainter& destino);

    // MatrixHost.
    void RepaintCell(const TLed& led) override;
    void RepaintAll() override;
    void RepaintOverlays() override;
    void Beep() override;
    void MissingGlyph(unsigned char code, TTipoFonte font) override;
    void EnableKeyboardSink(bool enabled) override;
    void FocusKeyboardSink() override;
    bool KeyboardSinkHasFocus() const override;
    bool ControlEnabled() const override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void StartCursorTimer() override;
    void StopCursorTimer() override;
    void SetPointerShape(PointerShape shape) override;
    bool ControlVisible() const override;
    void ResizeControl(int width, int height) override;

    // Told before and after each key and each pencil stroke, which may
    // change the matrix.
    std::function<void(EditKind)> AoComecarEdicao;
    std::function<void()> AoTerminarEdicao;
    // Told of a typed character (Windows-1252) that the font has no glyph
    // for, so that the window can say why nothing appeared.
    std::function<void(unsigned char, TTipoFonte)> AoFaltarGlifo;

    // The cursor timer's tick, reachable so that a test need not wait.
    void TickCursor();
    bool CursorTimerActive() const { return mTimerCursor.isActive(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void AjustarTamanho();
    void TerminarTraco();

    std::unique_ptr<TFlexLed> mMatriz;
    MatrixPicture mQuadro; // the cells as last painted, one pixel per pixel
    QTimer mTimerCursor;
    QRect mUltimaAreaSobreposicoes;
    int mTag = 0;
    bool mSinkHabilitado = false;
    bool mTracando = false;
};

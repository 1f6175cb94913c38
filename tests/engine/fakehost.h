/*
 * Records each request a matrix makes of its host instead of drawing it: repaints and beeps are
 * counted, missing glyphs are listed with their font, and clipboard, pointer, size and timer state
 * sit in public fields that a test reads or sets. Focus can be taken only while the keyboard sink
 * is enabled, and disabling the sink drops any focus it had, so KeyboardSinkHasFocus is never true
 * while sinkEnabled is false.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "matrixhost.h"

// A screen that keeps what the matrix asked of it. The keyboard sink takes
// the focus only while enabled, like the invisible edit box it stands for.
class FakeHost final : public MatrixHost {
  public:
    void RepaintCell(const TLed&) override { ++cellRepaints; }
    void RepaintAll() override { ++fullRepaints; }
    void RepaintOverlays() override { ++overlayRepaints; }
    void Beep() override { ++beeps; }
    void MissingGlyph(unsigned char code, TTipoFonte font) override
    {
        missingGlyphs.emplace_back(code, font);
    }
    void EnableKeyboardSink(bool enabled) override
    {
        sinkEnabled = enabled;
        if (!enabled) {
            focused = false;
        }
    }
    void FocusKeyboardSink() override { focused = sinkEnabled; }
    bool KeyboardSinkHasFocus() const override { return focused; }
    bool ControlEnabled() const override { return enabled; }
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void StartCursorTimer() override { timerRunning = true; }
    void StopCursorTimer() override { timerRunning = false; }
    void SetPointerShape(PointerShape shape) override { pointer = shape; }
    bool ControlVisible() const override { return visible; }
    void ResizeControl(int w, int h) override
    {
        width = w;
        height = h;
    }

    int cellRepaints = 0;
    int fullRepaints = 0;
    int overlayRepaints = 0;
    int beeps = 0;
    std::vector<std::pair<unsigned char, TTipoFonte>> missingGlyphs;
    bool sinkEnabled = false;
    bool focused = false;
    bool enabled = true;
    bool timerRunning = false;
    bool visible = true;
    // Both sizes start at -1 rather than 0, so a test can tell a control that was never resized
    // from one resized to zero.
    int width = -1;
    int height = -1;
    std::string clipboard;
    PointerShape pointer = PointerShape::Arrow;
};

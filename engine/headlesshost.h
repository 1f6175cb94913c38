#pragma once

#include "matrixhost.h"

// A matrix host without a screen, for typing in batch: its keyboard sink
// has the focus once it is enabled and focused, so keys reach the matrix,
// and it counts the beeps that tell a key could not be typed (no glyph, no
// room).
class HeadlessHost final : public MatrixHost {
  public:
    void Beep() override { ++beeps; }
    void EnableKeyboardSink(bool enabled) override { mEnabled = enabled; }
    void FocusKeyboardSink() override { mFocused = mEnabled; }
    bool KeyboardSinkHasFocus() const override { return mFocused && mEnabled; }

    int beeps = 0;

  private:
    bool mEnabled = false;
    bool mFocused = false;
};

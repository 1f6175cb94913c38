#pragma once

#include "matrixhost.h"

// A matrix host whose keyboard sink has the focus once it is enabled and
// focused, so that keys typed by a benchmark reach the matrix.
class FocusedHost final : public MatrixHost {
  public:
    void EnableKeyboardSink(bool enabled) override { mEnabled = enabled; }
    void FocusKeyboardSink() override { mFocused = mEnabled; }
    bool KeyboardSinkHasFocus() const override { return mFocused && mEnabled; }

  private:
    bool mEnabled = false;
    bool mFocused = false;
};

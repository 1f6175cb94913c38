#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <cstddef>

class QProgressDialog;
class QWidget;

// What a save shows while it writes, fed from the writer's progress: after
// a moment a window-modal progress dialog over `window`, and the events
// that paint the window let through between two reports, so a long save
// neither freezes the window nor lets the project change under the writer
// (the user's input waits until the save is over).
class SaveProgress final {
  public:
    // A save shorter than this shows nothing.
    static constexpr int kShowAfterMs = 300;

    explicit SaveProgress(QWidget* window, int showAfterMs = kShowAfterMs);
    ~SaveProgress();
    SaveProgress(const SaveProgress&) = delete;
    SaveProgress& operator=(const SaveProgress&) = delete;

    void Report(std::size_t done, std::size_t total);
    bool Shown() const noexcept { return mShown; }
    int Maximum() const noexcept { return mMaximum; }

  private:
    QWidget* mWindow;
    int mShowAfterMs;
    QElapsedTimer mClock;
    QPointer<QProgressDialog> mDialog;
    bool mShown = false;
    int mMaximum = 0;
};

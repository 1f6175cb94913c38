#pragma once

#include <memory>

class QGuiApplication;

// The Qt Gui that the commands drawing pictures and PDFs need, on no
// screen. Qt's own notes (such as QStandardPaths' about XDG_RUNTIME_DIR)
// are not the program's messages and are kept from the user; Qt's critical
// errors still reach stderr.
class OffscreenGui final {
  public:
    OffscreenGui();
    ~OffscreenGui();
    OffscreenGui(const OffscreenGui&) = delete;
    OffscreenGui& operator=(const OffscreenGui&) = delete;

  private:
    int mArgc = 1;
    char mProgram[13] = "letreiro-cli";
    char* mArgv[2] = {mProgram, nullptr};
    std::unique_ptr<QGuiApplication> mApp;
};

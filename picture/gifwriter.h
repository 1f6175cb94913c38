#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <string>
#include <vector>

struct GifFileType;

// An animated GIF built in memory with giflib: frames in exact colours (no
// dithering, at most 256 of them), each written as the rectangle that
// changed since the one before, looping for ever.
class GifWriter final {
  public:
    // `colours` are put in the file's palette up front; the colours of the
    // first frame join them, and a later frame with others gets its own.
    explicit GifWriter(QSize size, std::vector<QRgb> colours = {});
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // A frame shown for `delayCs` hundredths of a second. A frame equal to
    // the one before only lengthens it.
    void AddFrame(const QImage& frame, int delayCs);
    // Ends the file and gives its bytes. Raises platform::UserError when the
    // frames cannot be written (more than 256 colours in one).
    std::string Finish();
    // Frames in the file so far (merged frames count once).
    int FrameCount() const noexcept { return mFrames; }

  private:
    void WritePending();
    void WriteFrame(const QImage& frame, int delayCs);
    void Check(int status, const char* what);

    GifFileType* mGif = nullptr;
    std::string mBytes;
    QSize mSize;
    std::vector<QRgb> mPalette; // of the whole file
    QImage mCanvas;             // what a viewer shows after the last written frame
    QImage mPending;
    int mPendingDelay = 0;
    int mFrames = 0;
    bool mOwnColours = false; // a frame had colours the file's palette lacks
    bool mFinished = false;
};

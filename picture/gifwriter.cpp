/*
 * Builds an animated GIF in memory with giflib, sending its output through Append into mBytes.
 * AddFrame merges equal consecutive frames into one pending frame by adding their delays.
 * WritePending writes that frame, and WriteFrame writes the screen description and the loop
 * extension before the first frame. After that, each frame covers only the rectangle that changed
 * from mCanvas, and gets its own colour table when new colours appear. Finish writes the last
 * pending frame, closes the file and returns the bytes.
 */
#include "gifwriter.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>

#include "usererror.h"

namespace {

constexpr int kMaxColours = 256;
constexpr int kMaxDelayCs = 65535; // the field's 16 bits

// giflib's output callback. UserData is the string passed to EGifOpen, and returning `length`
// tells giflib that every byte was taken.
int Append(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<std::string*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    return length;
}

// giflib wants a power of two of entries: the rest repeat black.
struct ColourMap {
    explicit ColourMap(const std::vector<QRgb>& colours)
    {
        // 3 colours make a 4-entry map, 200 make 256, and 0 or 1 make 2. The map is freed in the
        // destructor and cannot be copied, so it is freed only once.
        int size = 2;
        while (size < static_cast<int>(colours.size())) {
            size *= 2;
        }
        std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < colours.size(); ++i) {
            entries[i] = GifColorType{static_cast<GifByteType>(qRed(colours[i])),
                                      static_cast<GifByteType>(qGreen(colours[i])),
                                      static_cast<GifByteType>(qBlue(colours[i]))};
        }
        map = GifMakeMapObject(size, entries.data());
    }
    ~ColourMap() { GifFreeMapObject(map); }
    ColourMap(const ColourMap&) = delete;
    ColourMap& operator=(const ColourMap&) = delete;
    ColorMapObject* map = nullptr;
};

// Adds the colours of `area` that `palette` lacks; false past 256.
bool CollectColours(const QImage& image, const QRect& area, std::vector<QRgb>& palette)
{
    QRgb last = 0;
    bool any = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            // Alpha is forced opaque, so pixels that differ only in alpha share one entry. A run
            // of the same colour skips the linear search.
            const QRgb c = line[x] | 0xFF000000u;
            if (any && c == last) {
                continue;
            }
            any = true;
            last = c;
            if (std::find(palette.begin(), palette.end(), c) == palette.end()) {
                // Returns false when the 257th colour would be added. Colours added before that
                // stay in `palette`.
                if (palette.size() == kMaxColours) {
                    return false;
                }
                palette.push_back(c);
            }
        }
    }
    return true;
}

// The smallest rectangle holding every pixel where the two images differ.
QRect ChangedArea(const QImage& before, const QImage& after)
{
    int top = -1;
    int bottom = -1;
    int left = after.width();
    int right = -1;
    // Both images have the same size, because AddFrame enforces it. A row that matches fully is
    // skipped with one memcmp, and a changed row widens left and right to its first and last
    // differing pixels. If only pixel (3, 2) differs, the result is QRect(3, 2, 1, 1).
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(a, b, static_cast<std::size_t>(after.width()) * sizeof(QRgb)) == 0) {
            continue;
        }
        if (top < 0) {
            top = y;
        }
        bottom = y;
        int x = 0;
        while (x < after.width() && a[x] == b[x]) {
            ++x;
        }
        left = std::min(left, x);
        x = after.width() - 1;
        while (x >= 0 && a[x] == b[x]) {
            --x;
        }
        right = std::max(right, x);
    }
    if (top < 0) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

GifWriter::GifWriter(QSize size, std::vector<QRgb> colours) : mSize(size)
{
    // The given colours are made opaque, deduplicated and capped at 256. They take the lowest
    // indices of the global table, in the order given.
    for (QRgb c : colours) {
        c |= 0xFF000000u;
        if (mPalette.size() < kMaxColours
            && std::find(mPalette.begin(), mPalette.end(), c) == mPalette.end()) {
            mPalette.push_back(c);
        }
    }
    int error = 0;
    mGif = EGifOpen(&mBytes, Append, &error);
    if (!mGif) {
        throw platform::UserError(
            platform::UserText("IMAGEM_GIF_INICIO", {platform::Utf8Text(GifErrorString(error))}));
    }
    // Chooses GIF89, the version that holds the graphics-control and application extensions
    // written later.
    EGifSetGifVersion(mGif, true);
}

GifWriter::~GifWriter()
{
    // Finish sets mGif to null, so the file is closed here only when Finish was not called.
    if (mGif) {
        int error = 0;
        EGifCloseFile(mGif, &error);
    }
}

void GifWriter::Check(int status, const char* what)
{
    if (status != GIF_OK) {
        throw platform::UserError(platform::UserText(
            "IMAGEM_GIF_GRAVACAO",
            {platform::Utf8Text(what), platform::Utf8Text(GifErrorString(mGif->Error))}));
    }
}

void GifWriter::AddFrame(const QImage& frame, int delayCs)
{
    // RGB32 lets each scanline be read as QRgb values, the way the helpers above read them.
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    if (image.size() != mSize) {
        throw platform::UserError(platform::UserText("IMAGEM_QUADRO_OUTRO_TAMANHO"));
    }
    // Three equal frames of 10 cs each become one frame of 30 cs.
    if (!mPending.isNull() && image == mPending) {
        mPendingDelay += delayCs;
        return;
    }
    WritePending();
    mPending = image;
    mPendingDelay = delayCs;
}

void GifWriter::WritePending()
{
    if (mPending.isNull()) {
        return;
    }
    // A delay beyond the field's 16 bits goes on in frames that change
    // nothing.
    int delay = mPendingDelay;
    // A delay of 70000 cs is written as a 65535 cs frame followed by a 4465 cs frame. A delay of
    // zero or below gives one frame.
    WriteFrame(mPending, std::min(delay, kMaxDelayCs));
    for (delay -= kMaxDelayCs; delay > 0; delay -= kMaxDelayCs) {
        WriteFrame(mPending, std::min(delay, kMaxDelayCs));
    }
    mPending = QImage();
}

void GifWriter::WriteFrame(const QImage& frame, int delayCs)
{
    if (mFrames == 0) {
        // The first frame's colours join the global palette before the screen description is
        // written, so the first frame can use the global table.
        if (!CollectColours(frame, frame.rect(), mPalette)) {
            throw platform::UserError(platform::UserText("IMAGEM_QUADRO_CORES_DEMAIS"));
        }
        const ColourMap global(mPalette);
        Check(EGifPutScreenDesc(mGif, mSize.width(), mSize.height(), 8, 0, global.map), "screen");
        // NETSCAPE2.0, loop count 0: the animation starts over for ever.
        const GifByteType loop[] = {1, 0, 0};
        Check(EGifPutExtensionLeader(mGif, APPLICATION_EXT_FUNC_CODE), "loop");
        Check(EGifPutExtensionBlock(mGif, 11, "NETSCAPE2.0"), "loop");
        Check(EGifPutExtensionBlock(mGif, 3, loop), "loop");
        Check(EGifPutExtensionTrailer(mGif), "loop");
    }
    // The first frame is written whole. Each later frame covers only the area that differs from
    // the previous picture.
    QRect area = mCanvas.isNull() ? frame.rect() : ChangedArea(mCanvas, frame);
    if (area.isEmpty()) {
        area = QRect(0, 0, 1, 1); // the same picture, shown for longer
    }
    // A copy, extended only with colours from the changed area, so the global palette stays as it
    // was written.
    std::vector<QRgb> palette = mPalette;
    if (!CollectColours(frame, area, palette)) {
        throw platform::UserError(platform::UserText("IMAGEM_QUADRO_CORES_DEMAIS"));
    }
    // giflib drops a frame's own colour table unfreed when the next frame
    // has none: once one frame had its own, every later one carries one.
    mOwnColours = mOwnColours || palette.size() > mPalette.size();
    const bool ownColours = mOwnColours;

    GraphicsControlBlock control{};
    // DISPOSE_DO_NOT leaves the previous picture in place, so a partial rectangle painted over it
    // shows the whole new frame.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::max(delayCs, 0);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(mGif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
          "delay");

    // A colour table is built for every frame, but only passed to giflib when ownColours is set.
    const ColourMap local(ownColours ? palette : std::vector<QRgb>{});
    Check(EGifPutImageDesc(mGif, area.left(), area.top(), area.width(), area.height(), false,
                           ownColours ? local.map : nullptr),
          "frame");
    std::vector<GifPixelType> line(static_cast<std::size_t>(area.width()));
    // Every colour of the area was added to `palette` above, so the search always finds it, and
    // its index is below 256. Caching the last colour skips the search along runs. Without a table
    // of its own, `palette` equals mPalette, so the indices match the global table.
    QRgb lastColour = palette.front();
    GifPixelType lastIndex = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const QRgb c = pixels[area.left() + x] | 0xFF000000u;
            if (c != lastColour) {
                lastColour = c;
                lastIndex = static_cast<GifPixelType>(std::find(palette.begin(), palette.end(), c)
                                                      - palette.begin());
            }
            line[static_cast<std::size_t>(x)] = lastIndex;
        }
        Check(EGifPutLine(mGif, line.data(), area.width()), "pixels");
    }
    // The whole frame, since that is what a viewer shows after this frame is drawn.
    mCanvas = frame;
    ++mFrames;
}

std::string GifWriter::Finish()
{
    // Later calls skip straight to returning the same bytes. A GIF with no frames is refused.
    if (!mFinished) {
        WritePending();
        if (mFrames == 0) {
            throw platform::UserError(platform::UserText("IMAGEM_SEM_QUADROS"));
        }
        int error = 0;
        const int status = EGifCloseFile(mGif, &error);
        // Cleared before the status is checked, so the destructor does not close the file a second
        // time.
        mGif = nullptr;
        mFinished = true;
        if (status != GIF_OK) {
            throw platform::UserError(
                platform::UserText("IMAGEM_GIF_FIM", {platform::Utf8Text(GifErrorString(error))}));
        }
    }
    return mBytes;
}

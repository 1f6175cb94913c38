/*
 * Reads a GIF back with giflib into a DecodedGif. DecodeGif slurps the whole file, then for each
 * frame records its delay and paints its pixels onto one canvas that carries over from frame to
 * frame, storing a copy after each frame. Pixel reads one stored canvas. On an open or read
 * failure only `error` is filled and `ok` stays false.
 */
#pragma once

// A GIF file read back with giflib's own reader, each frame composed on the
// canvas as a viewer shows it. Header only: the tests that read GIF files
// link giflib.
#include <cstdint>
#include <cstring>
#include <gif_lib.h>
#include <string>
#include <vector>

namespace testsupport {

struct DecodedGif {
    // Set only after every frame is decoded; on failure the other fields keep their defaults.
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    bool loopsForever = false;                        // NETSCAPE2.0 with a loop count of 0
    std::vector<int> delaysCs;                        // one per frame
    std::vector<std::vector<std::uint32_t>> canvases; // 0xRRGGBB per pixel, per frame

    // Row-major indexing: on a 10-wide canvas, x 3 and y 1 read element 1 * 10 + 3 = 13. No bounds
    // are checked, so frame, x and y must be in range.
    std::uint32_t Pixel(std::size_t frame, int x, int y) const
    {
        return canvases[frame][static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                               + static_cast<std::size_t>(x)];
    }
};

inline DecodedGif DecodeGif(const std::string& path)
{
    DecodedGif result;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) {
        result.error = GifErrorString(error);
        return result;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        result.error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        return result;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    // A single canvas serves all frames: each frame overwrites only its own rectangle, so pixels
    // outside it keep earlier frames' colours.
    std::vector<std::uint32_t> canvas(static_cast<std::size_t>(gif->SWidth * gif->SHeight), 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // Stops one block short, because the NETSCAPE2.0 block's data sits in the following
        // extension block.
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock& data = image.ExtensionBlocks[e + 1];
                // The loop data is sub-block id 1 followed by a 16-bit count; a count of 0 means
                // the animation repeats forever.
                result.loopsForever = data.ByteCount == 3 && data.Bytes[0] == 1
                                      && data.Bytes[1] == 0 && data.Bytes[2] == 0;
            }
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        result.delaysCs.push_back(control.DelayTime);
        // A frame's local colour table takes precedence over the global one.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                const GifColorType c =
                    map->Colors[image.RasterBits[static_cast<std::size_t>(y * d.Width + x)]];
                // Frame pixels are offset by Left and Top within the logical screen; for example,
                // Left 2 and Top 1 on a 10-wide screen put the frame's first pixel at index 12.
                canvas[static_cast<std::size_t>((d.Top + y) * gif->SWidth + d.Left + x)] =
                    (std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) | c.Blue;
            }
        }
        result.canvases.push_back(canvas);
    }
    DGifCloseFile(gif, &error);
    result.ok = true;
    return result;
}

} // namespace testsupport

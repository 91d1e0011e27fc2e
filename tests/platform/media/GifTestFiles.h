// GIF files made with giflib's own encoder for the GIF tests: a four-colour palette and frames
// with their own area, delay, disposal and transparent index.
#pragma once

#include <cstdint>
#include <gif_lib.h>
#include <stdexcept>
#include <vector>

namespace giftest {

// Palette indexes.
enum : std::uint8_t { kRed = 0, kGreen = 1, kBlue = 2, kWhite = 3 };

// One frame as EncodeGif writes it. The area may be smaller than the screen and offset in it, and
// indexes must hold width * height entries, because EncodeGif cuts its rows from it by position.
struct SampleFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // One index per pixel, rows from the top.
    std::vector<std::uint8_t> indexes;
    int delayHundredths = 10;
    // The frame stays in place and the next one is drawn over it.
    int disposal = DISPOSE_DO_NOT;
    // With this value giflib leaves the transparency flag unset, so all four colours are opaque.
    int transparent = NO_TRANSPARENT_COLOR;
    // Rows are written in the interlaced order (the decoder must put them back).
    bool interlaced = false;
};

// Makes a frame of one colour, with a matching index count and the default delay, disposal and row
// order; callers change those fields afterwards.
inline SampleFrame Filled(int left, int top, int width, int height, std::uint8_t index) {
    SampleFrame frame;
    frame.left = left;
    frame.top = top;
    frame.width = width;
    frame.height = height;
    frame.indexes.assign(static_cast<std::size_t>(width) * height, index);
    return frame;
}

// Output callback for giflib, which passes the vector back through UserData. The return value is
// the number of bytes accepted; anything but length would count as a failed write.
inline int WriteToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Writes the screen descriptor with the shared palette, then for each frame its control block,
// area and rows, and lastly the trailer. Throws std::runtime_error when giflib reports a failure.
inline std::vector<std::uint8_t> EncodeGif(int width, int height,
                                           const std::vector<SampleFrame>& frames) {
    std::vector<std::uint8_t> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToVector, &error);
    if (!gif) {
        throw std::runtime_error("cannot start a GIF");
    }
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // giflib accepts colour counts that are powers of two; 4 matches the resolution of 2 bits
    // given below.
    ColorMapObject* palette = GifMakeMapObject(4, colours);
    // The palette and the file handle are plain C objects with no destructor, so both are released
    // here before the exception leaves the function.
    auto check = [&](int status) {
        if (status != GIF_OK) {
            GifFreeMapObject(palette);
            EGifCloseFile(gif, &error);
            throw std::runtime_error("cannot write a GIF");
        }
    };
    // Comes before the screen descriptor, which writes the signature; graphics control blocks
    // belong to the 89a version.
    EGifSetGifVersion(gif, true);
    check(EGifPutScreenDesc(gif, width, height, 2, 0, palette));
    for (const SampleFrame& frame : frames) {
        GraphicsControlBlock control{};
        control.DisposalMode = frame.disposal;
        control.DelayTime = frame.delayHundredths;
        control.TransparentColor = frame.transparent;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // A control block applies to the image that follows it, so it has to precede the image
        // descriptor.
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension));
        check(EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height,
                               frame.interlaced, nullptr));
        std::vector<int> rows;
        if (frame.interlaced) {
            // giflib's encoder writes rows in the order given, so the four passes are laid out
            // here. Ten rows go out as 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
                for (int row = start; row < frame.height; row += step) {
                    rows.push_back(row);
                }
            }
        } else {
            for (int row = 0; row < frame.height; ++row) {
                rows.push_back(row);
            }
        }
        for (int row : rows) {
            // A copy, because EGifPutLine takes a pointer to non-const pixels. In a frame 6 wide,
            // row 2 is indexes 12 to 17.
            std::vector<GifPixelType> line(frame.indexes.begin() + row * frame.width,
                                           frame.indexes.begin() + (row + 1) * frame.width);
            check(EGifPutLine(gif, line.data(), frame.width));
        }
    }
    // giflib made its own copy for the screen descriptor, so this one can go before the close.
    // From here on check must not be used, as it would free the palette again.
    GifFreeMapObject(palette);
    // Closing writes the trailer into bytes, so a failure here means an incomplete file.
    if (EGifCloseFile(gif, &error) != GIF_OK) {
        throw std::runtime_error("cannot finish a GIF");
    }
    return bytes;
}

} // namespace giftest

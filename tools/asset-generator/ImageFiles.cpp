/*
 * Encodes pictures into PNG, JPEG and GIF files with libpng, libjpeg and giflib. Each writer
 * creates the target folder, converts the float pixels to what its library takes, and turns the
 * library's own way of reporting errors into a std::runtime_error naming the path. PNG keeps
 * alpha, while the other two put the picture on white. The two C libraries that report errors by
 * long jump need all C++ objects built before their setjmp; the GIF writer instead checks each
 * status and cleans up in a catch block.
 */
#include "ImageFiles.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <gif_lib.h>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// unique_ptr skips the deleter for a null pointer, so fclose is not called when opening failed.
// Its result is lost here, which is why the writers flush and check before they return.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForWriting(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return f;
}

// libpng requires that an error handler does not return. The text is saved in the string handed
// over at creation, because message may not outlive the jump.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* what = static_cast<std::string*>(png_get_error_ptr(png));
    *what = message;
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

} // namespace

void WritePng(const std::filesystem::path& path, const Image& image) {
    File f = OpenForWriting(path);
    std::vector<std::uint8_t> rgba = image.ToRgba8();
    std::vector<png_bytep> rows(image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        // The row pointers refer into rgba, so that buffer must stay alive and unresized until the
        // image has been written.
        rows[y] = rgba.data() + static_cast<size_t>(y) * image.Width() * 4;
    }
    std::string error;
    // Passes the address of error as the pointer that PngError later fetches with
    // png_get_error_ptr.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start for " + path.string());
    }
    // libpng reports errors by long jump; nothing with a destructor is created below this.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path.string() + ": " + error);
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may fail to reach the disk only now, for instance when it is full, so the
    // flush has to be checked.
    if (std::fflush(f.get()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteJpeg(const std::filesystem::path& path, const Image& image, int quality) {
    File f = OpenForWriting(path);
    std::vector<std::uint8_t> rgba = image.ToRgba8();
    std::vector<std::uint8_t> rgb(static_cast<size_t>(image.Width()) * image.Height() * 3);
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        // JPEG has no alpha: transparent parts are put on white.
        float a = rgba[i * 4 + 3] / 255.0f;
        for (int c = 0; c < 3; ++c) {
            // Black with alpha 128 becomes 127: nothing from the colour and 255 * (1 - 128 / 255)
            // from the white.
            rgb[i * 3 + c] =
                static_cast<std::uint8_t>(std::lround(rgba[i * 4 + c] * a + 255.0f * (1 - a)));
        }
    }
    // libjpeg reports errors through error_exit; it jumps back here (plain C frames only).
    struct ErrorManager {
        // Must stay the first member: error_exit receives a pointer to base and casts it back to
        // the whole ErrorManager.
        jpeg_error_mgr base;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    };
    jpeg_compress_struct cinfo{};
    ErrorManager jerr{};
    cinfo.err = jpeg_std_error(&jerr.base);
    // The default error_exit of libjpeg ends the process, so it is replaced by one that keeps the
    // message and jumps.
    jerr.base.error_exit = [](j_common_ptr c) {
        auto* self = reinterpret_cast<ErrorManager*>(c->err);
        (*c->err->format_message)(c, self->message);
        std::longjmp(self->jump, 1);
    };
    // Set before jpeg_create_compress, as that call can already fail. cinfo starts zeroed, so
    // jpeg_destroy_compress finds nothing to free in that case.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&cinfo);
        throw std::runtime_error("cannot write " + path.string() + ": " + jerr.message);
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(image.Width());
    cinfo.image_height = static_cast<JDIMENSION>(image.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality has to
    // follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg advances next_scanline itself with each row written, so it serves as both loop
        // counter and row index.
        JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.next_scanline) * image.Width() * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fflush(f.get()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

namespace {

// 6 x 7 x 6 colour cube plus four greys: 256 entries.
constexpr int kRedLevels = 6, kGreenLevels = 7, kBlueLevels = 6;

// The nesting order fixes the index of a colour as (r * 7 + g) * 6 + b, the formula Quantise uses;
// change both together. The greys after the 252 cube colours fill the table to 256, as
// GifMakeMapObject wants a power of two.
std::vector<GifColorType> FixedPalette() {
    std::vector<GifColorType> palette;
    for (int r = 0; r < kRedLevels; ++r) {
        for (int g = 0; g < kGreenLevels; ++g) {
            for (int b = 0; b < kBlueLevels; ++b) {
                palette.push_back({static_cast<GifByteType>(r * 255 / (kRedLevels - 1)),
                                   static_cast<GifByteType>(g * 255 / (kGreenLevels - 1)),
                                   static_cast<GifByteType>(b * 255 / (kBlueLevels - 1))});
            }
        }
    }
    for (int v : {64, 96, 160, 192}) {
        auto g = static_cast<GifByteType>(v);
        palette.push_back({g, g, g});
    }
    return palette;
}

GifByteType Quantise(Rgba c, int x, int y) {
    static constexpr int bayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Gives a threshold between about -0.47 and 0.47 that depends on the pixel position alone, so
    // unchanged areas keep the same dots from frame to frame.
    float d = (bayer[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
    // GIF frames here are opaque: transparent parts are put on white.
    auto level = [&](float v, int levels) {
        v = Clamp01(v * c.a + (1 - c.a));
        // A red of 0.5 lies at 2.5 on the six-level scale, so half of the 16 cells round to 2 and
        // half to 3. A value exactly on a level is not dithered, because the threshold stays below
        // half a step.
        int q = static_cast<int>(std::floor(v * (levels - 1) + 0.5f + d));
        return std::clamp(q, 0, levels - 1);
    };
    int r = level(c.r, kRedLevels);
    int g = level(c.g, kGreenLevels);
    int b = level(c.b, kBlueLevels);
    return static_cast<GifByteType>((r * kGreenLevels + g) * kBlueLevels + b);
}

std::string GifError(int code) {
    // giflib returns null for codes it does not know, so the number is shown instead.
    const char* text = GifErrorString(code);
    return text ? text : "GIF error " + std::to_string(code);
}

// Call it directly on the result of a giflib call, because gif->Error holds the code of the latest
// failure.
void CheckGif(int status, GifFileType* gif, const std::filesystem::path& path) {
    if (status != GIF_OK) {
        int err = gif ? gif->Error : 0;
        throw std::runtime_error("cannot write " + path.string() + ": " + GifError(err));
    }
}

} // namespace

void WriteGif(const std::filesystem::path& path, const std::vector<GifFrame>& frames) {
    if (frames.empty()) {
        throw std::runtime_error("no frames for " + path.string());
    }
    int w = frames.front().image.Width();
    int h = frames.front().image.Height();
    std::filesystem::create_directories(path.parent_path());
    int err = 0;
    // The false lets an existing file be overwritten.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
    if (!gif) {
        throw std::runtime_error("cannot write " + path.string() + ": " + GifError(err));
    }
    std::vector<GifColorType> palette = FixedPalette();
    // giflib keeps its own copy of the map for the screen, so this one has to be freed here on
    // both the normal and the failing path.
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    try {
        // Extension blocks need the GIF89 format, and the version goes out with the screen
        // descriptor, so this must come first.
        EGifSetGifVersion(gif, true);
        CheckGif(EGifPutScreenDesc(gif, w, h, 8, 0, map), gif, path);
        // Loop forever.
        unsigned char loop[3] = {1, 0, 0};
        CheckGif(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif, path);
        CheckGif(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), gif, path);
        CheckGif(EGifPutExtensionBlock(gif, 3, loop), gif, path);
        CheckGif(EGifPutExtensionTrailer(gif), gif, path);
        std::vector<GifPixelType> row(w);
        for (const GifFrame& frame : frames) {
            if (frame.image.Width() != w || frame.image.Height() != h) {
                throw std::runtime_error("frame size differs in " + path.string());
            }
            GraphicsControlBlock gcb{};
            // Each frame is opaque and fills the whole screen, so the previous one can stay in
            // place and is simply covered.
            gcb.DisposalMode = DISPOSE_DO_NOT;
            gcb.UserInputFlag = false;
            gcb.DelayTime = frame.delayCentiseconds;
            gcb.TransparentColor = NO_TRANSPARENT_COLOR;
            GifByteType ext[4];
            EGifGCBToExtension(&gcb, ext);
            // A graphics control block applies to the image that follows it, so it is written
            // before the descriptor of each frame.
            CheckGif(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext), gif, path);
            CheckGif(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), gif, path);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    row[x] = Quantise(frame.image.At(x, y), x, y);
                }
                CheckGif(EGifPutLine(gif, row.data(), w), gif, path);
            }
        }
    } catch (...) {
        EGifCloseFile(gif, &err);
        GifFreeMapObject(map);
        throw;
    }
    GifFreeMapObject(map);
    // Closing writes the end of the file and can fail. It also frees gif, so the code is taken
    // from err rather than from gif->Error.
    if (EGifCloseFile(gif, &err) != GIF_OK) {
        throw std::runtime_error("cannot write " + path.string() + ": " + GifError(err));
    }
}

} // namespace assetgen

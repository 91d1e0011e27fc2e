/*
 * Encodes pictures with libpng, libjpeg and giflib and turns each library's way of reporting
 * errors into a C++ exception. PNG keeps the alpha channel, while JPEG and GIF first pass through
 * OnWhite. The first two writers share OpenForWriting and recover from library errors by long
 * jump, so the order of declarations around setjmp matters. WriteGif instead checks status codes,
 * and it needs all frames up front, because MakePalette builds one colour table and lookup index
 * from them before the first pixel is written.
 */
#include "io/ImageFiles.h"

#include <algorithm>
#include <array>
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

// unique_ptr does not call this for a null pointer, so a failed fopen is harmless here. The result
// of fclose is dropped, which is why the writers flush and check before the file goes out of
// scope.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForWriting(const std::filesystem::path& path) {
    // Missing folders are made first, since fopen does not create them. An existing file is
    // emptied by "wb".
    std::filesystem::create_directories(path.parent_path());
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return f;
}

// libpng requires that an error handler does not return. The text is kept in the string that
// WritePng passed in, and the jump leads back to its setjmp.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* what = static_cast<std::string*>(png_get_error_ptr(png));
    *what = message;
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings to stderr.
void PngWarning(png_structp, png_const_charp) {}

// RGB rows with transparent parts put on white (JPEG and these GIFs have no alpha).
std::vector<std::uint8_t> OnWhite(const Pixels& image) {
    // Expects colours that are not premultiplied by alpha. The 127 rounds to the nearest value:
    // black with alpha 128 gives (0 + 32385 + 127) / 255 = 127, alpha 0 gives white, and alpha 255
    // leaves the colour unchanged.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
        unsigned a = image.rgba[i * 4 + 3];
        for (int c = 0; c < 3; ++c) {
            rgb[i * 3 + c] = static_cast<std::uint8_t>(
                (image.rgba[i * 4 + c] * a + 255 * (255 - a) + 127) / 255);
        }
    }
    return rgb;
}

} // namespace

void WritePng(const std::filesystem::path& path, const Pixels& image) {
    File f = OpenForWriting(path);
    // libpng takes pointers to writable rows, so a copy is made of the const picture. The row
    // pointers lead into this copy, which must not be resized while they are in use.
    std::vector<std::uint8_t> rgba = image.rgba;
    std::vector<png_bytep> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        rows[y] = rgba.data() + static_cast<size_t>(y) * image.width * 4;
    }
    std::string error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        // Covers both failures: if only the info struct is missing, png is released here, and a
        // null png is ignored.
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng could not start for " + path.string());
    }
    // libpng reports errors by long jump; nothing with a destructor is created below this.
    if (setjmp(png_jmpbuf(png))) {
        // Reached only after PngError has jumped. png and info were set before setjmp and not
        // changed since, so their values are still valid here.
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path.string() + ": " + error);
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Quick to write; the pictures are made on every build.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The last bytes may still be in the stdio buffer, so a full disk can show up only at this
    // point.
    if (std::fflush(f.get()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void WriteJpeg(const std::filesystem::path& path, const Pixels& image, int quality) {
    File f = OpenForWriting(path);
    // Made before setjmp, like the file, so that a jump does not skip their destructors and the
    // exception below releases them.
    std::vector<std::uint8_t> rgb = OnWhite(image);
    // libjpeg reports errors through error_exit; it jumps back here (plain C frames only).
    struct ErrorManager {
        // Must stay the first member: libjpeg only knows the address of base, and the error
        // handler casts it back to the whole ErrorManager.
        jpeg_error_mgr base;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
    };
    // Zeroed so that jpeg_destroy_compress also works when the error comes from
    // jpeg_create_compress itself.
    jpeg_compress_struct cinfo{};
    ErrorManager jerr{};
    cinfo.err = jpeg_std_error(&jerr.base);
    // Set after jpeg_std_error, which fills in the whole table. The default error_exit would end
    // the program.
    jerr.base.error_exit = [](j_common_ptr c) {
        auto* self = reinterpret_cast<ErrorManager*>(c->err);
        (*c->err->format_message)(c, self->message);
        std::longjmp(self->jump, 1);
    };
    if (setjmp(jerr.jump)) {
        jpeg_destroy_compress(&cinfo);
        throw std::runtime_error("cannot write " + path.string() + ": " + jerr.message);
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before, and the quality is set
    // after so that it is not overwritten.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg advances next_scanline itself with each row it takes.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.next_scanline) * image.width * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fflush(f.get()) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

namespace {

// One box of colours in the median cut: the 15-bit colours it holds and their pixel counts.
struct ColourBox {
    std::vector<std::pair<std::uint16_t, std::uint32_t>> colours;
    // The spread of one channel, 0 red, 1 green, 2 blue, on the scale 0 to 31. A single colour
    // gives 0 and an empty box -31, so neither looks worth splitting.
    int Range(int channel) const {
        int lo = 31, hi = 0;
        for (auto [c, n] : colours) {
            int v = (c >> (10 - 5 * channel)) & 31;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return hi - lo;
    }
};

// A palette of up to 256 colours for all frames together (median cut over 5-bit channels),
// and the palette index of every 15-bit colour. Ties are broken by colour value, so the same
// frames give the same palette.
struct GifPalette {
    std::vector<GifColorType> colours;
    // One entry for each of the 2^15 keys. Colours that occur in no frame keep 0, so the index is
    // only meaningful for the frames it was made from.
    std::vector<GifByteType> index = std::vector<GifByteType>(32768, 0);
};

// Keeps the top five bits of each channel, red highest: (255, 128, 0) becomes 31, 16, 0 and so 31
// * 1024 + 16 * 32 = 32256. The shifts in Range and MakePalette rely on this layout.
std::uint16_t Key(const std::uint8_t* rgb) {
    return static_cast<std::uint16_t>((rgb[0] >> 3) << 10 | (rgb[1] >> 3) << 5 | rgb[2] >> 3);
}

GifPalette MakePalette(const std::vector<std::vector<std::uint8_t>>& frames) {
    std::vector<std::uint32_t> histogram(32768, 0);
    for (const auto& rgb : frames) {
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
            ++histogram[Key(&rgb[i])];
        }
    }
    // Starts with one box that holds every colour in use, each once, and splits until there are
    // 256 boxes or nothing is left to split.
    std::vector<ColourBox> boxes(1);
    for (std::uint32_t c = 0; c < histogram.size(); ++c) {
        if (histogram[c] > 0) {
            boxes[0].colours.push_back({static_cast<std::uint16_t>(c), histogram[c]});
        }
    }
    while (boxes.size() < 256) {
        // Split the box with the widest channel range (the first such box on ties).
        size_t pick = boxes.size();
        int bestRange = 0, channel = 0;
        for (size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].colours.size() < 2) {
                continue;
            }
            for (int ch = 0; ch < 3; ++ch) {
                int r = boxes[b].Range(ch);
                if (r > bestRange) {
                    bestRange = r;
                    pick = b;
                    channel = ch;
                }
            }
        }
        // pick still has its start value, so no box holds two different colours. Pictures with at
        // most 256 different keys end here, with one palette entry for each.
        if (pick == boxes.size()) {
            break;
        }
        // A reference into boxes, valid only until the push_back at the end of the loop, which may
        // move the boxes.
        auto& cs = boxes[pick].colours;
        const int shift = 10 - 5 * channel;
        // The keys in a box are all different, so comparing them on ties leaves just one possible
        // order.
        std::sort(cs.begin(), cs.end(), [shift](auto a, auto b) {
            int va = (a.first >> shift) & 31, vb = (b.first >> shift) & 31;
            return va != vb ? va < vb : a.first < b.first;
        });
        std::uint64_t total = 0, half = 0;
        for (auto [c, n] : cs) {
            total += n;
        }
        // Looks for the weighted median, so that each side gets about half of the pixels rather
        // than half of the colours. Counts 5, 1, 1, 1 (total 8) cut after the first colour.
        size_t cut = 1;
        for (; cut < cs.size(); ++cut) {
            half += cs[cut - 1].second;
            if (half * 2 >= total) {
                break;
            }
        }
        // Keeps both halves non-empty. Counts 1, 1, 1, 5 do not reach half before the loop ends
        // with cut = 4; this brings it back to 3.
        cut = std::clamp<size_t>(cut, 1, cs.size() - 1);
        ColourBox upper;
        upper.colours.assign(cs.begin() + static_cast<long>(cut), cs.end());
        cs.resize(cut);
        boxes.push_back(std::move(upper));
    }
    GifPalette palette;
    for (const ColourBox& box : boxes) {
        // The palette colour is the average of the box weighted by pixel count. Each 5-bit step
        // stands for 8 values and counts as its middle, so step 31 (248 to 255) counts as 252.
        std::uint64_t n = 0, r = 0, g = 0, b = 0;
        for (auto [c, count] : box.colours) {
            n += count;
            r += static_cast<std::uint64_t>(((c >> 10) & 31) * 8 + 4) * count;
            g += static_cast<std::uint64_t>(((c >> 5) & 31) * 8 + 4) * count;
            b += static_cast<std::uint64_t>((c & 31) * 8 + 4) * count;
        }
        // Only the starting box can be empty, when the frames have no pixels; this avoids a
        // division by zero.
        n = std::max<std::uint64_t>(n, 1);
        palette.colours.push_back({static_cast<GifByteType>(r / n), static_cast<GifByteType>(g / n),
                                   static_cast<GifByteType>(b / n)});
    }
    // WriteGif always hands over 256 entries, so the table is filled up with black. The search
    // below stops at boxes.size() and does not pick these fillers.
    while (palette.colours.size() < 256) {
        palette.colours.push_back({0, 0, 0});
    }
    for (std::uint32_t c = 0; c < histogram.size(); ++c) {
        if (histogram[c] == 0) {
            continue;
        }
        int r = ((c >> 10) & 31) * 8 + 4, g = ((c >> 5) & 31) * 8 + 4, b = (c & 31) * 8 + 4;
        // Takes the nearest palette colour by squared distance, which need not be that of the
        // colour's own box. On equal distance the lower index wins, which keeps the result
        // repeatable.
        int best = 0;
        long bestDistance = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const GifColorType& p = palette.colours[i];
            long d = (p.Red - r) * (p.Red - r) + (p.Green - g) * (p.Green - g) +
                     (p.Blue - b) * (p.Blue - b);
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        palette.index[c] = static_cast<GifByteType>(best);
    }
    return palette;
}

std::string GifError(int code) {
    const char* text = GifErrorString(code);
    // giflib returns null for codes it does not know, so the number is shown instead.
    return text ? text : "GIF error " + std::to_string(code);
}

// Reads the reason from the open GIF handle. The exception it throws passes through the catch
// block in WriteGif, which releases the handle and the colour map.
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
    const int w = frames.front().image.width;
    const int h = frames.front().image.height;
    // The flattened frames are kept, since they are read twice: for the palette and again for the
    // pixel rows. All sizes are checked before the file is opened, so a wrong frame leaves no file
    // behind.
    std::vector<std::vector<std::uint8_t>> rgbFrames;
    for (const GifFrame& frame : frames) {
        if (frame.image.width != w || frame.image.height != h) {
            throw std::runtime_error("frame size differs in " + path.string());
        }
        rgbFrames.push_back(OnWhite(frame.image));
    }
    GifPalette palette = MakePalette(rgbFrames);
    std::filesystem::create_directories(path.parent_path());
    int err = 0;
    // The false lets giflib replace an existing file.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
    if (!gif) {
        throw std::runtime_error("cannot write " + path.string() + ": " + GifError(err));
    }
    ColorMapObject* map = GifMakeMapObject(256, palette.colours.data());
    try {
        // Extension blocks need GIF89, and the version has to be chosen before the screen
        // descriptor writes the header.
        EGifSetGifVersion(gif, true);
        CheckGif(EGifPutScreenDesc(gif, w, h, 8, 0, map), gif, path);
        // Loop forever.
        unsigned char loop[3] = {1, 0, 0};
        // The loop block comes before the first image and has to be written in this order: leader,
        // name, data, trailer.
        CheckGif(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), gif, path);
        CheckGif(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), gif, path);
        CheckGif(EGifPutExtensionBlock(gif, 3, loop), gif, path);
        CheckGif(EGifPutExtensionTrailer(gif), gif, path);
        std::vector<GifPixelType> row(w);
        for (size_t f = 0; f < frames.size(); ++f) {
            GraphicsControlBlock gcb{};
            // Each frame is opaque and covers the whole screen, so the previous one can stay in
            // place and is painted over.
            gcb.DisposalMode = DISPOSE_DO_NOT;
            gcb.UserInputFlag = false;
            gcb.DelayTime = frames[f].delayCentiseconds;
            gcb.TransparentColor = NO_TRANSPARENT_COLOR;
            GifByteType ext[4];
            EGifGCBToExtension(&gcb, ext);
            // The control block applies to the image that follows it, so each frame writes its own
            // just before its descriptor.
            CheckGif(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext), gif, path);
            // No local colour table: every frame uses the shared map given with the screen
            // descriptor.
            CheckGif(EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr), gif, path);
            const std::uint8_t* rgb = rgbFrames[f].data();
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Uses the same Key as the histogram, so each colour looked up here has had
                    // its entry filled in.
                    row[x] = palette.index[Key(rgb + (static_cast<size_t>(y) * w + x) * 3)];
                }
                CheckGif(EGifPutLine(gif, row.data(), w), gif, path);
            }
        }
    } catch (...) {
        // The result is not checked, so that the first error is the one the caller sees.
        EGifCloseFile(gif, &err);
        GifFreeMapObject(map);
        throw;
    }
    GifFreeMapObject(map);
    // Closing writes the end of the file and frees the handle, so it can still fail, and the
    // reason is taken from err instead of gif.
    if (EGifCloseFile(gif, &err) != GIF_OK) {
        throw std::runtime_error("cannot write " + path.string() + ": " + GifError(err));
    }
}

} // namespace assetgen

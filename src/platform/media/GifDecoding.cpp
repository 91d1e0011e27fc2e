// GIF through giflib's record-by-record reader: every size is checked before pixel memory is
// taken, so a hostile file cannot make us allocate more than the limits allow.
#include "platform/media/GifDecoding.h"

#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <string>

namespace platform {
namespace {

// The read position giflib's callback moves through the file. The bytes are borrowed, so they must
// outlive the decoding.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// giflib's read callback: hands out at most what is left. With 3 bytes left and 10 asked for it
// returns 3, and giflib reports the short read as an error.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    const std::size_t wanted = length > 0 ? static_cast<std::size_t>(length) : 0;
    // `offset` grows only by counts limited here, so it never passes the size and the subtraction
    // cannot wrap.
    const std::size_t count = std::min(wanted, reader->bytes.size() - reader->offset);
    if (count == 0) {
        // An empty span may have no data pointer, which memcpy must never see.
        return 0;
    }
    std::memcpy(buffer, reader->bytes.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<int>(count);
}

std::string GifErrorText(int code) {
    const char* text = GifErrorString(code);
    // giflib has no text for codes it does not know and returns null, so the number is shown
    // instead.
    return text ? text : "error " + std::to_string(code);
}

// Closes giflib's state on every way out.
struct GifFile {
    GifFileType* gif = nullptr;
    GifFile() = default;
    // A copy would close the same giflib handle twice.
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;
    ~GifFile() {
        if (gif) {
            // The closing error is dropped: this destructor also runs while an ImageError is
            // unwinding, when a second throw would end the program.
            int ignored = 0;
            DGifCloseFile(gif, &ignored);
        }
    }
    [[noreturn]] void Fail(const std::string& what) const {
        // Reads the error from the open handle, so `gif` must not be null; DecodeGif reports a
        // failed open itself.
        throw ImageError("broken GIF picture: " + what + " (" + GifErrorText(gif->Error) + ")");
    }
    void Check(int status, const char* what) const {
        if (status != GIF_OK) {
            Fail(what);
        }
    }
};

// The part of the screen a frame covers, cut to the screen.
struct Area {
    int left = 0;
    int top = 0;
    // `right` and `bottom` lie one past the last covered pixel, so equal edges mean an empty area.
    int right = 0;
    int bottom = 0;
};

// On a screen 100 wide, a frame at 90 with width 20 covers 90..100, and one at 120 gives the empty
// range 100..100.
Area ClipToScreen(const GifImageDesc& desc, int width, int height) {
    Area area;
    area.left = std::clamp(desc.Left, 0, width);
    area.top = std::clamp(desc.Top, 0, height);
    area.right = std::clamp(desc.Left + desc.Width, 0, width);
    area.bottom = std::clamp(desc.Top + desc.Height, 0, height);
    return area;
}

// The frame's colour indexes, rows in display order (interlaced rows put back in place).
std::vector<GifPixelType> ReadRaster(const GifFile& file, int width, int height, bool interlaced) {
    // Sized by the frame, not the clipped area, because giflib delivers whole rows even where they
    // fall off the screen. The caller checks the size first.
    std::vector<GifPixelType> raster(static_cast<std::size_t>(width) * height);
    auto readRow = [&](int row) {
        file.Check(
            DGifGetLine(file.gif, raster.data() + static_cast<std::size_t>(row) * width, width),
            "truncated frame");
    };
    if (interlaced) {
        // Interlaced rows arrive in four passes. For height 10 the order is 0, 8, then 4, then 2,
        // 6, then 1, 3, 5, 7, 9, which fills each row once.
        static constexpr int starts[] = {0, 4, 2, 1};
        static constexpr int steps[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass) {
            for (int row = starts[pass]; row < height; row += steps[pass]) {
                readRow(row);
            }
        }
    } else {
        for (int row = 0; row < height; ++row) {
            readRow(row);
        }
    }
    return raster;
}

// Draws over what earlier frames left: skipped pixels keep their old colour. `area` must come from
// ClipToScreen with the same `desc`, since it keeps both the raster and the screen index in range.
void PaintFrame(std::vector<std::uint8_t>& screen, int screenWidth, const GifImageDesc& desc,
                const Area& area, const std::vector<GifPixelType>& raster,
                const ColorMapObject& colours, int transparent) {
    for (int y = area.top; y < area.bottom; ++y) {
        // The raster counts from the frame's own corner: for a frame with Top 5, screen row 7 is
        // raster row 2.
        const std::size_t rowStart = static_cast<std::size_t>(y - desc.Top) * desc.Width;
        for (int x = area.left; x < area.right; ++x) {
            const int index = raster[rowStart + static_cast<std::size_t>(x - desc.Left)];
            // Indexes past the colour table show nothing, like the transparent one.
            if (index == transparent || index >= colours.ColorCount) {
                continue;
            }
            const GifColorType& c = colours.Colors[index];
            // Four bytes per pixel: on a screen 100 wide, x 3 and y 2 start at byte (200 + 3) * 4
            // = 812.
            std::uint8_t* pixel = &screen[(static_cast<std::size_t>(y) * screenWidth + x) * 4];
            pixel[0] = c.Red;
            pixel[1] = c.Green;
            pixel[2] = c.Blue;
            pixel[3] = 255;
        }
    }
}

// Clears to fully transparent, not to the file's background colour.
void ClearArea(std::vector<std::uint8_t>& screen, int screenWidth, const Area& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        auto* row = &screen[(static_cast<std::size_t>(y) * screenWidth + area.left) * 4];
        std::fill(row, row + static_cast<std::size_t>(area.right - area.left) * 4, 0);
    }
}

float DelayOf(const GraphicsControlBlock& control) {
    // GIF counts delays in hundredths of a second, so 10 is 0.1 s. A delay under the minimum
    // becomes the default, not the minimum.
    const float seconds = static_cast<float>(control.DelayTime) / 100.0f;
    return seconds < minimumGifDelaySeconds ? defaultGifDelaySeconds : seconds;
}

// What holds for a frame with no graphics control block before it: nothing transparent, nothing
// disposed of, no delay given.
GraphicsControlBlock NoControl() {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    return control;
}

} // namespace

GifPicture DecodeGif(std::span<const std::uint8_t> bytes, const std::string& name) {
    // Declared before `file` so that it is destroyed after it: giflib holds a pointer to it until
    // the file is closed.
    MemoryReader reader{bytes};
    GifFile file;
    int error = 0;
    file.gif = DGifOpen(&reader, ReadFromMemory, &error);
    if (!file.gif) {
        // There is no handle to ask yet, so the code comes from DGifOpen's own output.
        throw ImageError("broken GIF picture: " + GifErrorText(error));
    }
    GifPicture picture;
    picture.width = file.gif->SWidth;
    picture.height = file.gif->SHeight;
    CheckImageSize(picture.width, picture.height);
    // Widened before multiplying: 30000 x 20000 x 4 is 2.4 billion, more than a 32-bit int holds.
    const std::int64_t frameBytes = std::int64_t{picture.width} * picture.height * 4;

    // The canvas the frames build on, transparent at the start. A GIF frame may hold just the
    // changed part, so the finished picture exists only here.
    std::vector<std::uint8_t> screen(static_cast<std::size_t>(frameBytes), 0);
    // Filled by a graphics control extension and used by the next frame after it.
    GraphicsControlBlock control = NoControl();
    for (bool done = false; !done;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        file.Check(DGifGetRecordType(file.gif, &record), "unreadable record");
        switch (record) {
        case IMAGE_DESC_RECORD_TYPE: {
            file.Check(DGifGetImageDesc(file.gif), "unreadable frame header");
            const GifImageDesc desc = file.gif->Image;
            // A frame states its own size, which may exceed the screen's, and ReadRaster allocates
            // by it.
            CheckImageSize(desc.Width, desc.Height);
            // Counts the stored frames, the one about to be added and the canvas: with 3 stored,
            // five times `frameBytes` must fit the limit.
            if (frameBytes * static_cast<std::int64_t>(picture.frames.size() + 2) >
                maxGifPixelBytes) {
                throw ImageError("GIF picture too large: more than " +
                                 std::to_string(picture.frames.size()) + " frames of " +
                                 std::to_string(picture.width) + " x " +
                                 std::to_string(picture.height));
            }
            // A frame's own colour table takes precedence over the one shared by the file.
            const ColorMapObject* colours = desc.ColorMap ? desc.ColorMap : file.gif->SColorMap;
            if (!colours) {
                throw ImageError("broken GIF picture: a frame has no colour table");
            }
            // Read even when the frame lies wholly off the screen, because the next record starts
            // only after its pixel data.
            const std::vector<GifPixelType> raster =
                ReadRaster(file, desc.Width, desc.Height, desc.Interlace);
            const Area area = ClipToScreen(desc, picture.width, picture.height);
            std::vector<std::uint8_t> before;
            // Has to be saved before painting; the copy is made only for frames that ask for it.
            if (control.DisposalMode == DISPOSE_PREVIOUS) {
                before = screen;
            }
            PaintFrame(screen, picture.width, desc, area, raster, *colours,
                       control.TransparentColor);

            auto texture = std::make_shared<Texture>();
            texture->width = picture.width;
            texture->height = picture.height;
            // A full copy of the canvas, so each frame can be shown without the ones before it.
            texture->pixels = screen;
            // Numbered from 0: the third frame of "cat" is "cat#2".
            texture->name = name + "#" + std::to_string(picture.frames.size());
            picture.frames.push_back(GifFrame{std::move(texture), DelayOf(control)});

            // Disposal comes after the copy because it prepares the canvas for the next frame and
            // must not show in this one.
            if (control.DisposalMode == DISPOSE_BACKGROUND) {
                ClearArea(screen, picture.width, area);
            } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
                screen = std::move(before);
            }
            // Reset so that this frame's delay, disposal and transparent index do not carry over
            // to a frame without its own.
            control = NoControl();
            break;
        }
        case EXTENSION_RECORD_TYPE: {
            int code = 0;
            GifByteType* block = nullptr;
            file.Check(DGifGetExtension(file.gif, &code, &block), "unreadable extension");
            // The first byte of a block is its length and the data follows it; a graphics control
            // needs 4 bytes. Other extensions are read past and ignored.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                file.Check(DGifExtensionToGCB(block[0], block + 1, &control),
                           "unreadable frame timing");
            }
            // An extension is a chain of blocks ending in null. All must be consumed, or the next
            // record would be read from the middle of it.
            while (block) {
                file.Check(DGifGetExtensionNext(file.gif, &block), "truncated extension");
            }
            break;
        }
        case TERMINATE_RECORD_TYPE:
            // The only normal way out of the loop: a file that breaks off without this record
            // fails in DGifGetRecordType, even if frames were already decoded.
            done = true;
            break;
        default:
            break;
        }
    }
    if (picture.frames.empty()) {
        throw ImageError("GIF picture without frames");
    }
    return picture;
}

} // namespace platform

/*
 * Encodes tiny GIF files in memory, decodes them and checks individual pixels of the finished
 * frames. Each decoded frame is the whole screen as a viewer would see it, so the tests look at
 * how a frame is laid over the ones before it: disposal, transparency, interlacing and clipping.
 * The remaining tests feed damaged or oversized files, which must end in an ImageError.
 */
#include "platform/media/GifDecoding.h"

#include "GifTestFiles.h"

#include <array>
#include <gtest/gtest.h>

namespace platform {
namespace {

using giftest::EncodeGif;
using giftest::Filled;
using giftest::SampleFrame;
using Rgba = std::array<int, 4>;

constexpr Rgba red{255, 0, 0, 255};
constexpr Rgba green{0, 255, 0, 255};
constexpr Rgba blue{0, 0, 255, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba clear{0, 0, 0, 0};

// Pixels lie row by row from the top, four bytes each. On an 8-wide picture (7, 5) starts at byte
// (5 * 8 + 7) * 4 = 188. The frame index is checked by at(), while x and y are not.
Rgba PixelAt(const GifPicture& gif, std::size_t frame, int x, int y) {
    const Texture& picture = *gif.frames.at(frame).picture;
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2],
            picture.pixels[at + 3]};
}

TEST(GifDecodingTest, EveryFrameIsTheWholeScreenWithItsOwnDelay) {
    const GifPicture gif =
        DecodeGif(EncodeGif(8, 6,
                            {[] {
                                 SampleFrame f = Filled(0, 0, 8, 6, giftest::kRed);
                                 f.delayHundredths = 40;
                                 return f;
                             }(),
                             [] {
                                 SampleFrame f = Filled(0, 0, 8, 6, giftest::kBlue);
                                 f.delayHundredths = 12;
                                 return f;
                             }()}),
                  "sample");
    EXPECT_EQ(gif.width, 8);
    EXPECT_EQ(gif.height, 6);
    ASSERT_EQ(gif.frames.size(), 2u);
    // Delays are stored in hundredths of a second, so 40 becomes 0.4 and 12 becomes 0.12.
    EXPECT_FLOAT_EQ(gif.frames[0].delaySeconds, 0.4f);
    EXPECT_FLOAT_EQ(gif.frames[1].delaySeconds, 0.12f);
    EXPECT_EQ(gif.frames[1].picture->width, 8);
    EXPECT_EQ(gif.frames[1].picture->height, 6);
    // Pictures are named after the file with the frame's index, counted from 0.
    EXPECT_EQ(gif.frames[1].picture->name, "sample#1");
    EXPECT_EQ(PixelAt(gif, 0, 7, 5), red);
    EXPECT_EQ(PixelAt(gif, 1, 0, 0), blue);
}

TEST(GifDecodingTest, DelaysMeaningAsFastAsPossibleShowForATenth) {
    // Delays of 0 and 1 hundredth are both replaced by the default, so such an animation does not
    // race.
    for (int hundredths : {0, 1}) {
        SampleFrame frame = Filled(0, 0, 2, 2, giftest::kRed);
        frame.delayHundredths = hundredths;
        const GifPicture gif = DecodeGif(EncodeGif(2, 2, {frame}));
        EXPECT_FLOAT_EQ(gif.frames[0].delaySeconds, defaultGifDelaySeconds) << hundredths;
    }
}

// Frame 0 fills the screen red, frame 1 paints a green square in the middle with the given
// disposal, frame 2 paints one white pixel in the corner: what frame 2 shows in the middle
// tells what the disposal of frame 1 did.
struct DisposalCase {
    const char* name;
    int disposal;
    Rgba middleAfter;
    friend void PrintTo(const DisposalCase& c, std::ostream* out) { *out << c.name; }
};

class GifDisposalTest : public ::testing::TestWithParam<DisposalCase> {};

TEST_P(GifDisposalTest, FrameAreaIsKeptClearedOrRestored) {
    // The square covers columns and rows 2 to 3, so (3, 3) lies inside it and (5, 5) outside. The
    // last frame touches only (0, 0), leaving the middle to show the disposal alone.
    SampleFrame middle = Filled(2, 2, 2, 2, giftest::kGreen);
    middle.disposal = GetParam().disposal;
    const GifPicture gif = DecodeGif(EncodeGif(
        6, 6, {Filled(0, 0, 6, 6, giftest::kRed), middle, Filled(0, 0, 1, 1, giftest::kWhite)}));
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(PixelAt(gif, 1, 3, 3), green);
    EXPECT_EQ(PixelAt(gif, 1, 5, 5), red);
    EXPECT_EQ(PixelAt(gif, 2, 3, 3), GetParam().middleAfter);
    EXPECT_EQ(PixelAt(gif, 2, 5, 5), red);
    EXPECT_EQ(PixelAt(gif, 2, 0, 0), white);
}

// An unspecified disposal behaves like keep. Background clears the square to transparent, not to a
// palette colour, and previous brings back the red that was there before frame 1.
INSTANTIATE_TEST_SUITE_P(Disposals, GifDisposalTest,
                         ::testing::Values(DisposalCase{"Unspecified", DISPOSAL_UNSPECIFIED, green},
                                           DisposalCase{"Keep", DISPOSE_DO_NOT, green},
                                           DisposalCase{"Background", DISPOSE_BACKGROUND, clear},
                                           DisposalCase{"Previous", DISPOSE_PREVIOUS, red}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GifDecodingTest, TransparentPixelsShowWhatLiesBelow) {
    SampleFrame over = Filled(0, 0, 4, 1, giftest::kBlue);
    // White is the transparent index here, so its two pixels must let the red of the first frame
    // through and never appear as white.
    over.indexes = {giftest::kBlue, giftest::kWhite, giftest::kWhite, giftest::kBlue};
    over.transparent = giftest::kWhite;
    const GifPicture gif = DecodeGif(EncodeGif(4, 1, {Filled(0, 0, 4, 1, giftest::kRed), over}));
    EXPECT_EQ(PixelAt(gif, 1, 0, 0), blue);
    EXPECT_EQ(PixelAt(gif, 1, 1, 0), red);
    EXPECT_EQ(PixelAt(gif, 1, 2, 0), red);
    EXPECT_EQ(PixelAt(gif, 1, 3, 0), blue);
}

TEST(GifDecodingTest, FirstFrameStartsFromATransparentScreen) {
    // The frame leaves a border of one pixel around the square, which nothing has painted and
    // which must stay fully transparent.
    const GifPicture gif = DecodeGif(EncodeGif(4, 4, {Filled(1, 1, 2, 2, giftest::kGreen)}));
    EXPECT_EQ(PixelAt(gif, 0, 0, 0), clear);
    EXPECT_EQ(PixelAt(gif, 0, 1, 1), green);
}

TEST(GifDecodingTest, InterlacedRowsArePutBackInPlace) {
    SampleFrame frame = Filled(0, 0, 1, 10, giftest::kRed);
    for (int row = 0; row < 10; ++row) {
        // An interlaced file stores ten rows in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. Repeating
        // four colours down the rows exposes a wrong order: unsorted, row 1 would show row 8's red
        // instead of green.
        frame.indexes[row] = static_cast<std::uint8_t>(row % 4);
    }
    frame.interlaced = true;
    const GifPicture gif = DecodeGif(EncodeGif(1, 10, {frame}));
    // The lookup relies on palette indexes 0 to 3 being red, green, blue and white in that order.
    const std::array<Rgba, 4> byIndex{red, green, blue, white};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(PixelAt(gif, 0, 0, row), byIndex[row % 4]) << "row " << row;
    }
}

TEST(GifDecodingTest, FramesReachingPastTheScreenAreCut) {
    // The blue frame spans 2 to 8 on a screen of 4, so just its top left 2 x 2 pixels fit. The
    // picture must keep the screen's size, 4 * 4 pixels of 4 bytes, and not grow with the frame.
    const GifPicture gif = DecodeGif(
        EncodeGif(4, 4, {Filled(0, 0, 4, 4, giftest::kRed), Filled(2, 2, 6, 6, giftest::kBlue)}));
    EXPECT_EQ(PixelAt(gif, 1, 3, 3), blue);
    EXPECT_EQ(PixelAt(gif, 1, 1, 1), red);
    EXPECT_EQ(gif.frames[1].picture->pixels.size(), 4u * 4u * 4u);
}

TEST(GifDecodingTest, BrokenFilesThrowImageError) {
    // The truncated and header-only cases are cut from this valid file, so their missing bytes are
    // the only thing wrong.
    const std::vector<std::uint8_t> good =
        EncodeGif(16, 16, {Filled(0, 0, 16, 16, giftest::kRed), Filled(0, 0, 16, 16, 1)});
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    // A screen description and the end mark, nothing between.
    std::vector<std::uint8_t> noFrames = EncodeGif(4, 4, {});
    // Thirteen bytes are as long as a GIF signature plus screen description, so this case is not
    // merely too short.
    const std::vector<std::uint8_t> notGif{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases{
        {"empty", {}},
        {"not a GIF", notGif},
        {"truncated", truncated},
        {"no frames", noFrames},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 6)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(DecodeGif(bytes), ImageError) << name;
    }
}

TEST(GifDecodingTest, HugeScreensAreRefusedBeforeAnyPixelMemory) {
    // The screen size is in bytes 6..9; the frame itself stays tiny.
    std::vector<std::uint8_t> bytes = EncodeGif(1, 1, {Filled(0, 0, 1, 1, giftest::kRed)});
    // Sizes are little-endian pairs, so this claims 65535 x 65535 pixels, about 17 GB at four
    // bytes each.
    bytes[6] = 0xFF;
    bytes[7] = 0xFF;
    bytes[8] = 0xFF;
    bytes[9] = 0xFF;
    EXPECT_THROW(DecodeGif(bytes), ImageError);
}

TEST(GifDecodingTest, TooManyLargeFramesAreRefused) {
    // 4096 x 4096 frames take 64 MiB each: the fourth breaks the limit.
    SampleFrame small = Filled(0, 0, 1, 1, giftest::kRed);
    // The encoded frames are single pixels, but each decodes to a full screen, so the limit must
    // count screen size times frames: 4 * 64 = 256 MiB.
    const std::vector<std::uint8_t> bytes = EncodeGif(4096, 4096, {small, small, small, small});
    EXPECT_THROW(DecodeGif(bytes), ImageError);
}

} // namespace
} // namespace platform

/*
 * Checks decoding of PNG and JPEG bytes into RGBA textures, and PNG writing, with pictures made in
 * memory. Helpers build plain, noisy and gradient pictures, and others damage them by rewriting
 * sizes or cutting the end off. The tests decode the results and expect either matching pixels or
 * an ImageError. Damaged headers are patched at fixed byte offsets, so those helpers depend on the
 * layout of the two formats.
 */
#include "platform/media/ImageDecoding.h"

#include "platform/io/Files.h"
#include "support/JpegEncoding.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each pixel differs in every channel, so a swapped channel or row shows.
Texture Gradient(int width, int height) {
    // Pixel (2, 1) becomes 40, 30, 235, 101. Alpha starts at 100 rather than 255, so a decoder
    // that drops it is noticed; in larger pictures the casts wrap the colour values around.
    Texture texture;
    texture.width = width;
    texture.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texture.pixels.insert(texture.pixels.end(), {static_cast<std::uint8_t>(x * 20),
                                                         static_cast<std::uint8_t>(y * 30),
                                                         static_cast<std::uint8_t>(255 - x * 10),
                                                         static_cast<std::uint8_t>(100 + y)});
        }
    }
    return texture;
}

using testsupport::EncodeJpeg;

// The length of colour sets the number of components: one value gives a grey JPEG, three give a
// colour one.
Bytes UniformJpeg(int width, int height, std::vector<std::uint8_t> colour) {
    std::vector<std::uint8_t> samples;
    for (int i = 0; i < width * height; ++i) {
        samples.insert(samples.end(), colour.begin(), colour.end());
    }
    return EncodeJpeg(width, height, static_cast<int>(colour.size()), samples);
}

// Noise compresses badly, so most of the file is picture data rather than tables.
Bytes NoisyJpeg(int width, int height) {
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(width) * height * 3);
    // A fixed seed makes the same picture on every run. The arithmetic wraps modulo 2^32, and the
    // top byte is used because the low bits of such a generator repeat after short cycles.
    std::uint32_t seed = 12345;
    for (std::uint8_t& sample : samples) {
        seed = seed * 1664525u + 1013904223u;
        sample = static_cast<std::uint8_t>(seed >> 24);
    }
    return EncodeJpeg(width, height, 3, samples);
}

// A PNG of another colour type than ours, through libpng's own writer.
Bytes EncodeGreyPng(int width, int height, std::uint8_t grey) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_GRAY;
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, grey);
    png_alloc_size_t size = 0;
    // A macro that takes image and size by name. It does a trial write to learn the length, so
    // that the buffer can be allocated before the real write.
    png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr);
    Bytes bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

// Overwrites width bytes in place, highest first: 20000 in 4 bytes becomes 00 00 4E 20. The caller
// makes sure that the bytes exist.
void PutBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

// Rewrites the size in the IHDR chunk, with a correct checksum so only the size is wrong.
Bytes PngWithSize(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = EncodePng(Gradient(2, 2));
    // After the 8-byte signature come the chunk's length and type, 4 bytes each, so the width lies
    // at 16 and the height at 20.
    PutBigEndian(bytes, 16, width, 4);
    PutBigEndian(bytes, 20, height, 4);
    // The checksum covers the 4-byte type and 13 bytes of data, 17 bytes from offset 12, and is
    // stored right behind them at 29. It must be computed after both sizes are in place.
    PutBigEndian(bytes, 29, static_cast<std::uint32_t>(crc32(0, &bytes[12], 17)), 4);
    return bytes;
}

// Looks for the baseline frame header, FF C0, starting after the two-byte start marker, and
// overwrites the size stored there. The rest of the file still describes an 8 by 8 picture.
Bytes JpegWithSize(std::uint16_t width, std::uint16_t height) {
    Bytes bytes = UniformJpeg(8, 8, {10, 20, 30});
    // The last byte written is at i + 8, hence the bound.
    for (std::size_t i = 2; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xff && bytes[i + 1] == 0xc0) {
            // Behind the marker come two bytes of length and one of precision, then the height
            // before the width.
            PutBigEndian(bytes, i + 5, height, 2);
            PutBigEndian(bytes, i + 7, width, 2);
            return bytes;
        }
    }
    ADD_FAILURE() << "no frame header in the test JPEG";
    return bytes;
}

Bytes Truncated(Bytes bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

TEST(ImageDecoding, PngRoundTripKeepsEveryPixel) {
    // Sides of different length, so swapped width and height would show.
    Texture original = Gradient(7, 5);
    original.name = "gradient";
    const Bytes png = EncodePng(original);
    EXPECT_EQ(SniffImageFormat(png), ImageFormat::Png);

    const Texture decoded = DecodeImage(png);
    EXPECT_EQ(decoded.width, 7);
    EXPECT_EQ(decoded.height, 5);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(ImageDecoding, OtherColourTypesComeOutAsRgba) {
    struct Case {
        const char* what;
        Bytes bytes;
        int width;
        int height;
        std::array<int, 4> pixel;
        int tolerance;
    };
    // PNG is lossless and has to match exactly, while JPEG rounding is allowed a few steps. 13 by
    // 7 and 9 by 9 are not multiples of the 8-pixel block, so partly filled blocks are decoded
    // too.
    const Case cases[] = {
        {"grey PNG", EncodeGreyPng(3, 2, 77), 3, 2, {77, 77, 77, 255}, 0},
        {"colour JPEG", UniformJpeg(13, 7, {200, 40, 10}), 13, 7, {200, 40, 10, 255}, 3},
        {"grey JPEG", UniformJpeg(9, 9, {128}), 9, 9, {128, 128, 128, 255}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Texture texture = DecodeImage(c.bytes);
        ASSERT_EQ(texture.width, c.width);
        ASSERT_EQ(texture.height, c.height);
        ASSERT_EQ(texture.pixels.size(), static_cast<std::size_t>(c.width * c.height * 4));
        for (std::size_t i = 0; i < texture.pixels.size(); ++i) {
            // i % 4 picks the channel, so one expected pixel serves for the whole picture,
            // including an alpha of 255 that neither source stores.
            ASSERT_NEAR(texture.pixels[i], c.pixel[i % 4], c.tolerance) << "byte " << i;
        }
    }
}

TEST(ImageDecoding, BrokenTruncatedOrHugePicturesThrow) {
    const Bytes jpeg = NoisyJpeg(64, 64);
    const Bytes png = EncodePng(Gradient(64, 64));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8)},
        {"PNG cut in half", Truncated(png)},
        {"PNG with a bad checksum",
         [&] {
             Bytes b = png;
             // Bytes 29 to 32 hold the checksum of the first chunk, so flipping byte 30 leaves the
             // picture data itself intact.
             b[30] ^= 0xff;
             return b;
         }()},
        {"JPEG start only", {0xff, 0xd8, 0xff}},
        {"JPEG cut in half", Truncated(jpeg)},
        {"JPEG header only", Bytes(jpeg.begin(), jpeg.begin() + 200)},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"PNG too wide", PngWithSize(20000, 2)},
        {"PNG with no width", PngWithSize(0, 2)},
        {"PNG too many pixels", PngWithSize(16384, 16384)},
        {"JPEG too tall", JpegWithSize(8, 20000)},
    };
    // The sizes claimed matter as much as the data: 16384 by 16384 pixels would take 1 GiB as
    // RGBA.
    for (const Case& c : cases) {
        EXPECT_THROW(DecodeImage(c.bytes), ImageError) << c.what;
    }
    // Shows that the shortened JPEGs above fail because of the cut and not because of their noise.
    EXPECT_NO_THROW(DecodeImage(jpeg)) << "the uncut picture decodes";
    // Called directly, the decoders do not switch to the other format as DecodeImage does.
    EXPECT_THROW(DecodeJpeg(png), ImageError);
    EXPECT_THROW(DecodePng(jpeg), ImageError);
}

TEST(ImageDecoding, RefusesToEncodeInconsistentTextures) {
    Texture texture = Gradient(3, 3);
    // Leaves 35 bytes where 3 by 3 RGBA pixels need 36.
    texture.pixels.pop_back();
    EXPECT_THROW(EncodePng(texture), ImageError);
    EXPECT_THROW(EncodePng(Texture{}), ImageError);
}

TEST(ImageDecoding, WritePngWritesADecodableFile) {
    testsupport::TempDirectory dir;
    const Texture original = Gradient(4, 4);
    // The test does not make the "shots" directory, so WritePng has to.
    WritePng(dir / "shots" / "shot.png", original);
    EXPECT_EQ(DecodeImage(ReadFile(dir / "shots" / "shot.png")).pixels, original.pixels);
}

} // namespace
} // namespace platform

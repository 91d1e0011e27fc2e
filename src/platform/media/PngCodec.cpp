// PNG through libpng's simplified interface, which turns every colour type and bit depth into
// 8-bit RGBA and reports errors as messages instead of jumping out of our code.
#include "platform/media/ImageDecoding.h"

#include <png.h>
#include <string>

namespace platform {
namespace {

// Frees libpng's state on every way out.
struct PngImage {
    png_image image{};
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(&image); }
};

} // namespace

Texture DecodePng(std::span<const std::uint8_t> bytes) {
    PngImage png;
    if (png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()) == 0) {
        throw ImageError(std::string("broken PNG picture: ") + png.image.message);
    }
    CheckImageSize(png.image.width, png.image.height);
    png.image.format = PNG_FORMAT_RGBA;

    Texture texture;
    texture.width = static_cast<int>(png.image.width);
    texture.height = static_cast<int>(png.image.height);
    texture.pixels.resize(PNG_IMAGE_SIZE(png.image));
    if (png_image_finish_read(&png.image, nullptr, texture.pixels.data(), 0, nullptr) == 0) {
        throw ImageError(std::string("broken PNG picture: ") + png.image.message);
    }
    return texture;
}

std::vector<std::uint8_t> EncodePng(const Texture& texture) {
    CheckImageSize(texture.width, texture.height);
    if (texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4) {
        throw ImageError("cannot encode \"" + texture.name +
                         "\": " + std::to_string(texture.pixels.size()) + " bytes do not make " +
                         std::to_string(texture.width) + " x " + std::to_string(texture.height) +
                         " RGBA pixels");
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(texture.width);
    png.image.height = static_cast<png_uint_32>(texture.height);
    png.image.format = PNG_FORMAT_RGBA;
    // Screenshots and other pictures this program writes are read by tests and people, not
    // shipped: compressed fast (unfiltered, zlib level 3) they are about a tenth larger and are
    // written four times quicker.
    png.image.flags = PNG_IMAGE_FLAG_FAST;

    // Room for the largest PNG these pixels can make, so that they are compressed once (asking
    // libpng for the size first compresses them twice).
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
    std::vector<std::uint8_t> bytes(size);
    if (png_image_write_to_memory(&png.image, bytes.data(), &size, 0, texture.pixels.data(), 0,
                                  nullptr) == 0) {
        throw ImageError(std::string("cannot encode PNG: ") + png.image.message);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace platform

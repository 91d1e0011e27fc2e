// Tiny picture files for the tests: a PNG and a JPEG of a given size, as bytes.
#pragma once

#include "platform/media/ImageDecoding.h"
#include "platform/media/Texture.h"
#include "support/JpegEncoding.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace picturefiles {

inline platform::Texture Solid(int width, int height) {
    platform::Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(static_cast<std::size_t>(width * height * 4), 200);
    return texture;
}

inline std::vector<std::uint8_t> Png(int width, int height) {
    return platform::EncodePng(Solid(width, height));
}

inline std::vector<std::uint8_t> Jpeg(int width, int height) {
    return testsupport::EncodeJpeg(
        width, height, 3,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3, 90));
}

} // namespace picturefiles

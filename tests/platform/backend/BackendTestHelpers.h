// Small helpers for the backend tests: the font to draw with, pixel reads and made-up pictures.
#pragma once

#include "platform/media/Texture.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace backendtest {

// The shipped font as the build copies it, or Debian's copy when the build has not yet.
inline std::filesystem::path FontPath() {
    std::filesystem::path built = FAJOVIA_TEST_RESOURCES_DIR "/Fonts/DejaVuSans.ttf";
    if (std::filesystem::exists(built)) {
        return built;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

using Rgba = std::array<int, 4>;

inline Rgba PixelAt(const platform::Texture& picture, int x, int y) {
    std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2],
            picture.pixels[at + 3]};
}

// A picture whose every pixel is given by `colour(x, y)`.
inline platform::Texture MakePicture(int width, int height,
                                     const std::function<Rgba(int, int)>& colour) {
    platform::Texture picture;
    picture.name = "test picture";
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = colour(x, y);
            std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            for (int i = 0; i < 4; ++i) {
                picture.pixels[at + i] = static_cast<std::uint8_t>(c[i]);
            }
        }
    }
    return picture;
}

// Counts the pixels of `picture` inside [x0, x1) x [y0, y1) for which `match` holds.
inline int CountPixels(const platform::Texture& picture, int x0, int y0, int x1, int y1,
                       const std::function<bool(const Rgba&)>& match) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += match(PixelAt(picture, x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace backendtest

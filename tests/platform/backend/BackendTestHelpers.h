// Small helpers for the backend tests: the font to draw with, pixel reads and made-up pictures.
#pragma once

#include "platform/media/Texture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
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

// The first pixel of `seen` that differs from `expected` (of the same size) by more than
// `tolerance` in a colour or is not opaque, and how many do; "" when none does.
inline std::string Differences(const platform::Texture& seen, const platform::Texture& expected,
                               int tolerance) {
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            const Rgba a = PixelAt(seen, x, y);
            const Rgba b = PixelAt(expected, x, y);
            bool differs = a[3] != 255;
            for (int channel = 0; channel < 3; ++channel) {
                differs = differs || std::abs(a[channel] - b[channel]) > tolerance;
            }
            if (differs && count++ == 0) {
                first << "at " << x << "," << y << ": " << a[0] << " " << a[1] << " " << a[2] << " "
                      << a[3] << " instead of " << b[0] << " " << b[1] << " " << b[2] << " "
                      << b[3];
            }
        }
    }
    return count == 0 ? std::string()
                      : std::to_string(count) + " pixels differ, first " + first.str();
}

} // namespace backendtest

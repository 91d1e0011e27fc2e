// A picture in memory: RGBA8 pixels, row after row from the top, plus a slot where the renderer
// keeps its own copy on the graphics side.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes
    std::string name;
    // Owned by the renderer; compared with `version` to know when to upload again.
    std::shared_ptr<void> gpu;
    // Bumped by whoever changes the pixels.
    std::uint64_t version = 0;
    // Shown for a frame and then replaced by a new picture (a camera's): the renderer draws it
    // straight instead of keeping copies of it made for later frames.
    bool transient = false;

    void MarkChanged() { ++version; }
};

// Whether every pixel of the picture is opaque (false when it has fewer pixels than its size).
inline bool AllOpaque(const Texture& texture) {
    const std::size_t size = static_cast<std::size_t>(texture.width > 0 ? texture.width : 0) *
                             static_cast<std::size_t>(texture.height > 0 ? texture.height : 0) * 4;
    if (texture.pixels.size() < size) {
        return false;
    }
    // Two pixels' alphas at a time, a row's worth before each look at the result.
    constexpr std::uint64_t alphas = 0xff000000ff000000u;
    std::size_t i = 0;
    for (; i + 256 <= size; i += 256) {
        std::uint64_t all = alphas;
        for (std::size_t k = i; k < i + 256; k += 8) {
            std::uint64_t two = 0;
            std::memcpy(&two, texture.pixels.data() + k, sizeof two);
            all &= two;
        }
        if ((all & alphas) != alphas) {
            return false;
        }
    }
    for (i += 3; i < size; i += 4) {
        if (texture.pixels[i] != 255) {
            return false;
        }
    }
    return true;
}

} // namespace platform

// A picture in memory: RGBA8 pixels, row after row from the top, plus a slot where the renderer
// keeps its own copy on the graphics side.
#pragma once

#include <cstdint>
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

    void MarkChanged() { ++version; }
};

} // namespace platform

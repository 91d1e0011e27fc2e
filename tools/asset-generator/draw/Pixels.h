// A finished picture as 8-bit RGBA rows with straight alpha: what the file writers take.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes, top row first
};

} // namespace assetgen

// Writes pictures as PNG (with alpha), JPEG and animated GIF files. Every writer throws
// std::runtime_error with the file name when the file cannot be written.
#pragma once

#include "draw/Pixels.h"

#include <filesystem>
#include <vector>

namespace assetgen {

void WritePng(const std::filesystem::path& path, const Pixels& image);
void WriteJpeg(const std::filesystem::path& path, const Pixels& image, int quality = 90);

struct GifFrame {
    Pixels image;
    int delayCentiseconds = 10;
};

// A looping animated GIF; all frames must have the first frame's size. Colours are reduced to
// one palette made from all frames by median cut, so the same frames always give the same file.
void WriteGif(const std::filesystem::path& path, const std::vector<GifFrame>& frames);

} // namespace assetgen

// Writes pictures as PNG (with alpha), JPEG and animated GIF files. Every writer throws
// std::runtime_error with the file name when the file cannot be written.
#pragma once

#include "Image.h"

#include <filesystem>
#include <vector>

namespace assetgen {

void WritePng(const std::filesystem::path& path, const Image& image);
void WriteJpeg(const std::filesystem::path& path, const Image& image, int quality = 90);

struct GifFrame {
    Image image;
    int delayCentiseconds = 10;
};

// A looping animated GIF; all frames must have the first frame's size. Colours are reduced to
// a fixed palette with ordered dithering, so the same frames always give the same file.
void WriteGif(const std::filesystem::path& path, const std::vector<GifFrame>& frames);

} // namespace assetgen

// Between the engine's pictures (RGBA textures) and the OpenCV pictures the tracker works on.
#pragma once

#include "platform/media/Texture.h"

#include <filesystem>
#include <opencv2/core.hpp>

namespace platform {

// One byte a pixel, luminance.
cv::Mat GrayFromTexture(const Texture& texture);
// From 1 (grey), 3 (BGR) or 4 (BGRA) channel 8-bit pictures; alpha 255 unless given.
Texture TextureFromMat(const cv::Mat& picture);
// BGR, three bytes a pixel.
cv::Mat BgrFromTexture(const Texture& texture);

// A JPEG or PNG file as a grey or BGR picture. Throws std::runtime_error naming the file when it
// cannot be read or is not a picture.
cv::Mat ReadGrayPicture(const std::filesystem::path& path);
cv::Mat ReadBgrPicture(const std::filesystem::path& path);

} // namespace platform

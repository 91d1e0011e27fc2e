// JPEG and PNG bytes to textures and textures to PNG bytes. Broken, truncated or absurdly large
// pictures throw ImageError; nothing in the bytes can crash the decoders.
#pragma once

#include "platform/media/Texture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {

class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ImageFormat { Unknown, Png, Jpeg, Gif };

// Larger pictures are refused before any pixel memory is taken.
inline constexpr int maxImageSide = 16384;
inline constexpr std::int64_t maxImagePixels = std::int64_t{1} << 26;

// Tells the format from the first bytes, whatever the file was called.
ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes);

// Decodes JPEG or PNG; any other format throws ImageError.
Texture DecodeImage(std::span<const std::uint8_t> bytes);
Texture DecodePng(std::span<const std::uint8_t> bytes);
Texture DecodeJpeg(std::span<const std::uint8_t> bytes);

// Throws ImageError when `width` x `height` is empty or beyond the limits above.
void CheckImageSize(std::int64_t width, std::int64_t height);

std::vector<std::uint8_t> EncodePng(const Texture& texture);
// Encodes and writes durably; a failed write throws std::runtime_error.
void WritePng(const std::filesystem::path& path, const Texture& texture);

} // namespace platform

/*
 * Picks the decoder for a picture from its leading bytes, and holds the size check and PNG saving.
 * DecodeImage sniffs first and hands the same bytes on to the PNG or JPEG decoder; a GIF, empty
 * data or an unrecognised start ends in ImageError.
 */
#include "platform/media/ImageDecoding.h"

#include "platform/io/Files.h"

#include <algorithm>
#include <array>
#include <string>

namespace platform {

ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes) {
    const auto startsWith = [bytes](std::span<const std::uint8_t> magic) {
        // The length test comes first because std::equal would read past the end of data shorter
        // than the magic.
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    static constexpr std::array<std::uint8_t, 8> png = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    static constexpr std::array<std::uint8_t, 3> jpeg = {0xff, 0xd8, 0xff};
    // Four bytes are enough for both GIF87a and GIF89a.
    static constexpr std::array<std::uint8_t, 4> gif = {'G', 'I', 'F', '8'};
    if (startsWith(png)) {
        return ImageFormat::Png;
    }
    if (startsWith(jpeg)) {
        return ImageFormat::Jpeg;
    }
    if (startsWith(gif)) {
        return ImageFormat::Gif;
    }
    return ImageFormat::Unknown;
}

Texture DecodeImage(std::span<const std::uint8_t> bytes) {
    switch (SniffImageFormat(bytes)) {
    case ImageFormat::Png:
        return DecodePng(bytes);
    case ImageFormat::Jpeg:
        return DecodeJpeg(bytes);
    case ImageFormat::Gif:
        throw ImageError("GIF pictures are played, not decoded into a texture");
    case ImageFormat::Unknown:
        break;
    }
    throw ImageError(bytes.empty() ? "no picture: the data are empty"
                                   : "not a JPEG or PNG picture");
}

void CheckImageSize(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) {
        throw ImageError("picture has no pixels (" + std::to_string(width) + " x " +
                         std::to_string(height) + ")");
    }
    // The sides are tested before the product, so width * height is only computed for sides up to
    // 16384 and cannot overflow. 16384 x 4096 is exactly 2^26 pixels and passes; 16384 x 4097 is
    // refused.
    if (width > maxImageSide || height > maxImageSide || width * height > maxImagePixels) {
        throw ImageError("picture too large (" + std::to_string(width) + " x " +
                         std::to_string(height) + ")");
    }
}

void WritePng(const std::filesystem::path& path, const Texture& texture) {
    WriteFileDurably(path, EncodePng(texture));
}

} // namespace platform

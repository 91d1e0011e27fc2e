/*
 * Converts between RGBA textures and OpenCV's grey and BGR pictures. Reading a texture goes
 * through a header laid over its own pixels, so the colour conversion makes the only copy. Picture
 * files are decoded to a texture first and then take the same route, so a file and a camera frame
 * get the same grey conversion.
 */
#include "platform/ar/CvImage.h"

#include "platform/io/Files.h"
#include "platform/media/ImageDecoding.h"

#include <opencv2/imgproc.hpp>
#include <stdexcept>

namespace platform {
namespace {

// The result borrows the texture's memory and must not outlive it. The exact size check keeps
// OpenCV from reading past the end of the pixels.
cv::Mat RgbaView(const Texture& texture) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4) {
        throw std::invalid_argument("texture \"" + texture.name + "\" has no pixels");
    }
    // OpenCV only reads through this header.
    return cv::Mat(texture.height, texture.width, CV_8UC4,
                   const_cast<std::uint8_t*>(texture.pixels.data()));
}

} // namespace

cv::Mat GrayFromTexture(const Texture& texture) {
    cv::Mat gray;
    cv::cvtColor(RgbaView(texture), gray, cv::COLOR_RGBA2GRAY);
    return gray;
}

cv::Mat BgrFromTexture(const Texture& texture) {
    cv::Mat bgr;
    cv::cvtColor(RgbaView(texture), bgr, cv::COLOR_RGBA2BGR);
    return bgr;
}

Texture TextureFromMat(const cv::Mat& picture) {
    if (picture.empty() || picture.depth() != CV_8U) {
        throw std::invalid_argument("picture is not an 8-bit picture");
    }
    Texture texture;
    texture.width = picture.cols;
    texture.height = picture.rows;
    texture.pixels.resize(static_cast<std::size_t>(picture.cols) * picture.rows * 4);
    // This header wraps the texture's buffer, so the resize has to come first. Its size and type
    // already match what cvtColor produces, so OpenCV writes into the buffer instead of allocating
    // another.
    cv::Mat rgba(picture.rows, picture.cols, CV_8UC4, texture.pixels.data());
    switch (picture.channels()) {
    case 1:
        cv::cvtColor(picture, rgba, cv::COLOR_GRAY2RGBA);
        break;
    case 3:
        cv::cvtColor(picture, rgba, cv::COLOR_BGR2RGBA);
        break;
    case 4:
        cv::cvtColor(picture, rgba, cv::COLOR_BGRA2RGBA);
        break;
    default:
        throw std::invalid_argument("picture has an unusual number of channels");
    }
    texture.MarkChanged();
    return texture;
}

namespace {

Texture ReadPicture(const std::filesystem::path& path) {
    try {
        // Only decoding errors are reworded with the path; whatever else ReadFile throws passes
        // through unchanged.
        return DecodeImage(ReadFile(path));
    } catch (const ImageError& error) {
        throw std::runtime_error(path.string() + ": not a picture (" + error.what() + ")");
    }
}

} // namespace

cv::Mat ReadGrayPicture(const std::filesystem::path& path) {
    return GrayFromTexture(ReadPicture(path));
}

cv::Mat ReadBgrPicture(const std::filesystem::path& path) {
    return BgrFromTexture(ReadPicture(path));
}

} // namespace platform

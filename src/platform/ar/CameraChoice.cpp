/*
 * Turns the text of a camera option into a kind, device number and path, then turns that choice
 * into a camera object. Parsing tries the exact words first and the prefixed forms after them, and
 * whatever matches nothing ends in one shared error. Device numbers and paths are checked for form
 * only; nothing is opened here.
 */
#include "platform/ar/CameraChoice.h"

#include "platform/ar/PictureFolderCamera.h"
#include "platform/ar/SyntheticCamera.h"
#include "platform/ar/TrackerError.h"
#include "platform/ar/VideoFileCamera.h"
#include "platform/ar/WebcamCamera.h"
#include "platform/io/Paths.h"

#include <charconv>
#include <string>

namespace platform {

CameraChoice ParseCameraChoice(std::string_view value) {
    // Declared to return a CameraChoice, though it only throws, so that each branch can write
    // `return fail()`.
    const auto fail = [&]() -> CameraChoice {
        throw TrackerError("--camera " + std::string(value) +
                           ": expected webcam, webcam:N, file:PATH, dir:PATH or synthetic");
    };
    const auto after = [&](std::string_view prefix) { return value.substr(prefix.size()); };
    if (value == "synthetic") {
        return {CameraChoice::Kind::Synthetic, 0, {}};
    }
    if (value == "webcam") {
        return {CameraChoice::Kind::Webcam, 0, {}};
    }
    if (value.starts_with("webcam:")) {
        const std::string_view digits = after("webcam:");
        int device = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), device);
        // from_chars stops at the first character that is no digit, so the end must be compared
        // too: "webcam:2x" parses 2 but leaves the x and is refused. It also accepts a minus sign,
        // hence the check below 0.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            device < 0 || device > 63) {
            return fail();
        }
        return {CameraChoice::Kind::Webcam, device, {}};
    }
    // "file:" alone is 5 characters long, so an empty path falls through to the error.
    if (value.starts_with("file:") && value.size() > 5) {
        return {CameraChoice::Kind::VideoFile, 0,
                std::filesystem::path(std::string(after("file:")))};
    }
    if (value.starts_with("dir:") && value.size() > 4) {
        return {CameraChoice::Kind::PictureFolder, 0,
                std::filesystem::path(std::string(after("dir:")))};
    }
    return fail();
}

std::shared_ptr<Camera> MakeCamera(const CameraChoice& choice,
                                   const std::filesystem::path& notePictures,
                                   cv::Size syntheticFrame) {
    switch (choice.kind) {
    case CameraChoice::Kind::Webcam:
        return std::make_shared<WebcamCamera>(choice.device);
    case CameraChoice::Kind::VideoFile:
        return std::make_shared<VideoFileCamera>(choice.path);
    case CameraChoice::Kind::PictureFolder:
        return std::make_shared<PictureFolderCamera>(choice.path);
    case CameraChoice::Kind::Synthetic:
        break;
    }
    // Reached by the break above; standing after the switch, it gives every path through the
    // function a camera.
    return std::make_shared<SyntheticCamera>(
        notePictures.empty() ? ResourcesDirectory() / "Textures" / "Bills" : notePictures,
        syntheticFrame);
}

} // namespace platform

// Which camera the program looks through, as the --camera option names it:
//   webcam[:N]   the machine's camera N (0 when not given)
//   file:PATH    a video file, played in a loop
//   dir:PATH     a folder of JPEG and PNG pictures, in name order, in a loop
//   synthetic    a note on a table, moved by mouse and keys (the window's default)
#pragma once

#include "platform/ar/Camera.h"

#include <filesystem>
#include <memory>
#include <opencv2/core.hpp>
#include <string_view>

namespace platform {

struct CameraChoice {
    enum class Kind { Webcam, VideoFile, PictureFolder, Synthetic };
    Kind kind = Kind::Synthetic;
    int device = 0;
    std::filesystem::path path;

    bool operator==(const CameraChoice&) const = default;
};

// Throws TrackerError naming the value and the accepted forms.
CameraChoice ParseCameraChoice(std::string_view value);

// The camera, not yet started (Start opens it and says whether it could). The synthetic camera
// draws the note pictures of `notePictures` (the built-in Textures/Bills when empty), in
// pictures of `syntheticFrame` pixels.
std::shared_ptr<Camera> MakeCamera(const CameraChoice& choice,
                                   const std::filesystem::path& notePictures = {},
                                   cv::Size syntheticFrame = {640, 480});

} // namespace platform

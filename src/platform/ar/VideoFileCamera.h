// A camera that plays a video file (any format FFmpeg reads, through OpenCV's video input), one
// video frame per frame of the app and then again from the start.
#pragma once

#include "platform/ar/Camera.h"

#include <filesystem>
#include <memory>

namespace cv {
class VideoCapture;
}

namespace platform {

class VideoFileCamera final : public Camera {
public:
    explicit VideoFileCamera(std::filesystem::path file);
    ~VideoFileCamera() override;

    // False, with an error line, when the file cannot be opened as a video.
    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return running; }
    void Update() override;
    std::shared_ptr<Texture> LatestFrame() const override { return running ? frame : nullptr; }

private:
    std::filesystem::path file;
    std::unique_ptr<cv::VideoCapture> video;
    bool running = false;
    std::shared_ptr<Texture> frame;
};

} // namespace platform

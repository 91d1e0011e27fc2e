#include "platform/ar/VideoFileCamera.h"

#include "platform/ar/CvImage.h"
#include "platform/core/Log.h"

#include <opencv2/core/utils/logger.hpp>
#include <opencv2/videoio.hpp>

namespace platform {

VideoFileCamera::VideoFileCamera(std::filesystem::path file_) : file(std::move(file_)) {}

VideoFileCamera::~VideoFileCamera() = default;

bool VideoFileCamera::Start() {
    video = std::make_unique<cv::VideoCapture>();
    // FFmpeg reads nearly every video; OpenCV's own reader is there for Motion JPEG without it.
    // (Its GStreamer reader is left out: it loads plugins that are slow to start and never free
    // what they take.) A reader that fails writes a line of its own; the one below says it
    // better.
    const auto quiet = cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT);
    for (const int reader : {cv::CAP_FFMPEG, cv::CAP_OPENCV_MJPEG}) {
        try {
            if (video->open(file.string(), reader)) {
                break;
            }
        } catch (const cv::Exception&) {
            video->release();
        }
    }
    cv::utils::logging::setLogLevel(quiet);
    if (!video->isOpened()) {
        LogError("camera: cannot open the video " + file.string());
        video.reset();
        return false;
    }
    running = true;
    Update();
    if (!frame) {
        LogError("camera: the video " + file.string() + " has no pictures");
        Stop();
        return false;
    }
    return true;
}

void VideoFileCamera::Stop() {
    running = false;
    frame.reset();
    video.reset();
}

void VideoFileCamera::Update() {
    if (!running) {
        return;
    }
    cv::Mat picture;
    if (!video->read(picture) || picture.empty()) {
        // The end: play it again.
        video->set(cv::CAP_PROP_POS_FRAMES, 0);
        if (!video->read(picture) || picture.empty()) {
            return;
        }
    }
    auto texture = CameraPicture(TextureFromMat(picture));
    texture->name = "camera";
    frame = std::move(texture);
}

} // namespace platform

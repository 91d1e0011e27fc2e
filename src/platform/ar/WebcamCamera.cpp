/*
 * Passes webcam pictures from a capture thread to the app through one slot, newest, guarded by
 * newestMutex. Capture overwrites the slot, so pictures the app was too slow for are dropped, and
 * Update moves the latest into frame. Start opens the device before the thread exists; Stop ends
 * the thread before releasing it.
 */
#include "platform/ar/WebcamCamera.h"

#include "platform/ar/CvImage.h"
#include "platform/core/Log.h"

#include <opencv2/videoio.hpp>
#include <string>

namespace platform {

WebcamCamera::WebcamCamera(int device_) : device(device_) {}

WebcamCamera::~WebcamCamera() {
    Stop();
}

bool WebcamCamera::Start() {
    if (running) {
        return true;
    }
    video = std::make_unique<cv::VideoCapture>();
    try {
#if defined(__linux__)
        video->open(device, cv::CAP_V4L2);
#else
        video->open(device, cv::CAP_ANY);
#endif
        if (video->isOpened()) {
            video->set(cv::CAP_PROP_FRAME_WIDTH, 640);
            video->set(cv::CAP_PROP_FRAME_HEIGHT, 480);
        }
    } catch (const cv::Exception&) {
        video->release();
    }
    if (!video->isOpened()) {
        LogError("camera: cannot open the webcam " + std::to_string(device));
        video.reset();
        return false;
    }
    torch = std::make_unique<V4l2Torch>(device);
    running = true;
    stopping = false;
    capturer = std::thread([this] { Capture(); });
    return true;
}

void WebcamCamera::Stop() {
    if (!running) {
        return;
    }
    stopping = true;
    if (capturer.joinable()) {
        // Capture reads video without a lock, so the thread must have ended before video is reset
        // below.
        capturer.join();
    }
    SetTorch(false);
    torch.reset();
    video.reset();
    running = false;
    frame.reset();
    std::lock_guard lock(newestMutex);
    newest.reset();
}

void WebcamCamera::SetTorch(bool on) {
    if (torch && torch->Available() && torch->Set(on)) {
        torchOn = on;
    } else if (!on) {
        // Off is recorded even without a torch or when the device refuses; on counts only once Set
        // succeeds.
        torchOn = false;
    }
}

void WebcamCamera::Capture() {
    cv::Mat picture;
    while (!stopping) {
        if (!video->read(picture) || picture.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        auto texture = CameraPicture(TextureFromMat(picture));
        texture->name = "camera";
        // Locked only after the conversion, so Update waits for a pointer move at most.
        std::lock_guard lock(newestMutex);
        newest = std::move(texture);
    }
}

void WebcamCamera::Update() {
    if (!running) {
        return;
    }
    std::lock_guard lock(newestMutex);
    if (newest) {
        frame = std::move(newest);
        newest.reset();
    }
}

} // namespace platform

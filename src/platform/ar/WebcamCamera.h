// A live camera of this machine through OpenCV's video input (V4L2 on Linux), at 640 x 480. A
// thread of its own waits for the camera's pictures, so that a frame of the app never does;
// Update takes the newest one. The torch is the device's flash, where it has one.
#pragma once

#include "platform/ar/Camera.h"
#include "platform/ar/V4l2Torch.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace cv {
class VideoCapture;
}

namespace platform {

class WebcamCamera final : public Camera {
public:
    explicit WebcamCamera(int device = 0);
    ~WebcamCamera() override;
    WebcamCamera(const WebcamCamera&) = delete;
    WebcamCamera& operator=(const WebcamCamera&) = delete;

    // False, with an error line, when the device cannot be opened.
    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return running; }
    bool HasTorch() const override { return torch && torch->Available(); }
    void SetTorch(bool on) override;
    bool TorchOn() const override { return torchOn; }
    void Update() override;
    std::shared_ptr<Texture> LatestFrame() const override { return running ? frame : nullptr; }

private:
    void Capture();

    int device;
    std::unique_ptr<cv::VideoCapture> video;
    std::unique_ptr<V4l2Torch> torch;
    bool running = false;
    bool torchOn = false;
    std::shared_ptr<Texture> frame;

    std::thread capturer;
    std::atomic<bool> stopping{false};
    std::mutex newestMutex;
    std::shared_ptr<Texture> newest;
};

} // namespace platform

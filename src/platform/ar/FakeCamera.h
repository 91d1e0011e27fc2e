// The camera of tests and headless runs: opens unless told not to, shows one fixed picture, and
// records what was asked of its torch.
#pragma once

#include "platform/ar/Camera.h"

#include <vector>

namespace platform {

class FakeCamera final : public Camera {
public:
    explicit FakeCamera(std::shared_ptr<Texture> frame = nullptr, bool hasTorch = true)
        : frame(std::move(frame)), hasTorch(hasTorch) {}

    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return running; }
    bool HasTorch() const override { return hasTorch; }
    void SetTorch(bool on) override;
    bool TorchOn() const override { return torchOn; }
    std::shared_ptr<Texture> LatestFrame() const override { return running ? frame : nullptr; }
    float FieldOfView() const override { return fieldOfView; }

    std::shared_ptr<Texture> frame;
    bool hasTorch;
    // False: Start fails, as a camera that is missing or taken by another program.
    bool opens = true;
    float fieldOfView = defaultCameraFieldOfView;
    // The size of the pictures a script has it show (a phone camera's 3:4, upright).
    int frameWidth = 960;
    int frameHeight = 1280;
    // Every SetTorch call, in order, also those a torchless device ignored.
    std::vector<bool> torchRequests;
    int starts = 0;
    int stops = 0;

private:
    bool running = false;
    bool torchOn = false;
};

} // namespace platform

// A camera that shows another camera's pictures with the outline of every note the tracker
// follows drawn over them, so that what was recognised, and where, can be seen on a desktop.
// The tracker keeps reading the inner camera's clean pictures.
#pragma once

#include "platform/ar/Camera.h"
#include "platform/ar/OpenCvTracker.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class OutlinedCamera final : public Camera {
public:
    using OutlineSource = std::function<std::vector<TrackedOutline>()>;

    OutlinedCamera(std::shared_ptr<Camera> inner, OutlineSource outlines);

    bool Start() override { return inner->Start(); }
    void Stop() override;
    bool IsRunning() const override { return inner->IsRunning(); }
    bool HasTorch() const override { return inner->HasTorch(); }
    void SetTorch(bool on) override { inner->SetTorch(on); }
    bool TorchOn() const override { return inner->TorchOn(); }
    // Steps the inner camera, then draws the outlines known now over its newest picture.
    void Update() override;
    std::shared_ptr<Texture> LatestFrame() const override;
    float FieldOfView() const override { return inner->FieldOfView(); }

    const std::shared_ptr<Camera>& Inner() const { return inner; }

private:
    std::shared_ptr<Camera> inner;
    OutlineSource outlines;
    std::shared_ptr<Texture> drawnFrom;
    std::shared_ptr<Texture> drawn;
};

// `picture` with each outline drawn as a closed line, scaled from the outline's frame size to
// the picture's; the edge from the top-left to the top-right corner is marked so that a note
// upside down shows as such.
cv::Mat DrawOutlines(const cv::Mat& picture, const std::vector<TrackedOutline>& outlines);

} // namespace platform

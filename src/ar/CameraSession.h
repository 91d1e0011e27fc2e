// The AR screen's use of the camera and the image tracker: starts the camera when the screen
// opens and stops it when the screen closes, hands each frame's tracker reports to the image
// targets of the scene (found, lost, and the pose of every tracked one), and switches the
// camera's torch.
#pragma once

#include "platform/core/Component.h"

namespace platform {
struct TrackerReport;
}

class CameraSession : public platform::Component {
public:
    // Starts the camera (an error line when it cannot be opened).
    void OnCreated() override;
    // Polls the tracker and hands the reports on, in order.
    void OnFrame() override;
    // Stops the camera, which also puts its torch out.
    void OnDestroyed() override;

    // Ignored by a camera without a torch, or when there is no camera.
    void SetTorch(bool on);
    bool TorchOn() const;

private:
    void Deliver(const platform::TrackerReport& report);
};

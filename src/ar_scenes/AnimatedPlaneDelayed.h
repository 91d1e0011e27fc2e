// A flip-book played once, `wait` rendered frames after the component starts: its renderer is
// hidden until then, shows frames 1 to the last one per rendered frame, and then the object
// switches itself off. Shown again later it stays still until something sets `start` again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/Texture.h"
#include "platform/scene3d/SurfaceRenderer.h"

#include <memory>
#include <vector>

class AnimatedPlaneDelayed : public platform::Component {
public:
    // At least two; the first is never shown.
    std::vector<std::shared_ptr<platform::Texture>> frames;
    // Rendered frames before the first change.
    int wait = 0;
    int framesPassed = 0;
    // The frame last shown.
    int frameIndex = 0;
    // Running; setting it (re)starts the flip-book from the current counters.
    bool start = false;

    // Shows the next frame once the wait is over.
    void NextFrame();

    void OnStarted() override;
    void OnFrame() override;

private:
    // "inicie" or "termine" followed by frameIndex, framesPassed and finish.
    void LogState(const char* what) const;

    platform::Ref<platform::SurfaceRenderer> quad;
    bool finish = false;
};

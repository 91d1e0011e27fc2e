// A flip-book on its object's renderer that goes back and forth through `frames` (0 1 2 3 2 1 0
// ...), one frame every 1/fps seconds by a repeating call, for as long as the component lives.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/Texture.h"
#include "platform/scene3d/SurfaceRenderer.h"

#include <memory>
#include <vector>

class AnimatedPlane : public platform::Component {
public:
    float fps = 30.0f;
    // At least two.
    std::vector<std::shared_ptr<platform::Texture>> frames;

    // Shows the next frame.
    void NextFrame();

    // Shows the first frame and starts the repeating call "NextFrame".
    void OnStarted() override;

private:
    int frameIndex = 0;
    int indexStep = 1;
    platform::Ref<platform::SurfaceRenderer> quad;
};

// A flip-book on its object's projector that goes back and forth through `frames` like
// AnimatedPlane, while the projected picture slides steadily towards -X (its texture offset
// drops by 0.005 at every frame change, without bound).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/media/Texture.h"
#include "platform/scene3d/Projector.h"

#include <memory>
#include <vector>

class AnimatedProjector : public platform::Component {
public:
    float fps = 30.0f;
    // At least two.
    std::vector<std::shared_ptr<platform::Texture>> frames;

    // Slides the picture on and shows the next frame.
    void NextFrame();

    // Shows the first frame and starts the repeating call "NextFrame".
    void OnStarted() override;

private:
    static constexpr float _speed = 0.005f;

    int frameIndex = 0;
    int indexStep = 1;
    platform::Ref<platform::Projector> projector;
    float xOffset = 0.0f;
    platform::Vec2 pos;
};

// The frame drawn around a lifted feature: a flip-book of frame pictures on the renderer of the
// "MarcoGif" object, drawn stroke by stroke for features that grow, shown whole for the others.
#pragma once

#include "platform/core/Component.h"
#include "platform/media/Texture.h"

#include <memory>
#include <vector>

class AnimationMarco : public platform::Component {
public:
    // Editor-set; the last one is the whole frame.
    std::vector<std::shared_ptr<platform::Texture>> frames;
    // The flip-book's nominal length.
    static constexpr float seconds = 1.0f;
    int currentFrameIndex = 0;

    // For a feature that grows: frames 0 to n - 2, one every 1 / (n - 1) seconds, ending on
    // frame n - 2; otherwise the last frame at once.
    void DoAnimation();
    // Cancels the flip-book and starts the next one from frame 0.
    void StopAnimation();

private:
    void NextFrame();
    void Show(std::size_t index);
};

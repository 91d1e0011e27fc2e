/*
 * Steps the renderer's texture through the frames with a named repeating call. DoAnimation shows
 * the first frame itself and schedules NextFrame for the rest; NextFrame ends the run through
 * StopAnimation, which also sets the index back to 0 for the next run.
 */
#include "ar/AnimationMarco.h"

#include "ar/ElementProperties.h"
#include "platform/core/SceneObject.h"
#include "platform/scene3d/QuadRenderer.h"

namespace {
constexpr const char* nextFrameCall = "NextFrame";
}

void AnimationMarco::DoAnimation() {
    const std::size_t n = frames.size();
    if (n == 0) {
        return;
    }
    const auto* properties = Object().FindComponentAbove<ElementProperties>(true);
    if (properties == nullptr || !properties->needScale || n < 2) {
        Show(n - 1);
        return;
    }
    NextFrame();
    // The index is 0 after NextFrame only if that call stopped the run, so no repeating call may
    // be started now.
    if (currentFrameIndex == 0) {
        return; // two frames: the flip-book ended with its first
    }
    // At least three frames get here, so the divisor is 2 or more. Five frames give 1 / (5 / 1 -
    // 1) = 0.25 s: frame 0 at once, then 1, 2 and 3 at 0.25, 0.5 and 0.75 s.
    const float period = 1.0f / (static_cast<float>(n) / seconds - 1.0f);
    CallRepeating(nextFrameCall, period, period, [this] { NextFrame(); });
}

void AnimationMarco::NextFrame() {
    Show(static_cast<std::size_t>(currentFrameIndex));
    ++currentFrameIndex;
    // With five frames, showing frame 3 raises the index to 4, and 4 >= 4 stops the run before the
    // last frame.
    if (currentFrameIndex >= static_cast<int>(frames.size()) - 1) {
        StopAnimation();
    }
}

void AnimationMarco::StopAnimation() {
    CancelCall(nextFrameCall);
    currentFrameIndex = 0;
}

void AnimationMarco::Show(std::size_t index) {
    if (index >= frames.size()) {
        return;
    }
    if (auto* renderer = Object().FindComponent<platform::QuadRenderer>()) {
        renderer->OwnMaterial().SetMainTexture(frames[index]);
    }
}

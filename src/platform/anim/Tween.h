// Value tweens: one float carried from a start to an end value over a duration of game time with
// ease-out cubic easing, reporting each new value and then the end. A tween runs as a timed
// sequence of the component that owns it, so it stops when the owner's object is deactivated or
// destroyed; starting one never stops another (cancel the old handle to replace it).
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

#include <functional>

namespace platform {

class Component;

// 1 - (1 - t)^3 with t clamped to 0..1: fast at first, slowing to a stop.
float EaseOutCubic(float t);
// from + (to - from) * EaseOutCubic(t).
float EaseOutCubic(float from, float to, float t);

class Tween {
public:
    using StepFunction = std::function<void(float)>;
    using EndFunction = std::function<void()>;

    // A handle to no tween.
    Tween() = default;

    // From the next frame on, each frame adds the frame time to the elapsed time and calls
    // `onStep` with the eased value; the last step passes exactly `to` (a duration of 0 or less
    // ends in the first step), then `onEnd` runs. An owner whose object is inactive starts
    // nothing (one error line) and the handle is empty.
    static Tween Value(Component& owner, float from, float to, float duration, StepFunction onStep,
                       EndFunction onEnd = {});

    // Stops it before its next step; `onEnd` is not called.
    void Cancel();
    bool IsRunning() const;

private:
    Ref<Component> owner;
    SequenceHandle handle;
};

} // namespace platform

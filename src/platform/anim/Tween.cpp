/*
 * Eases a float over time inside a coroutine that the owning component runs. The static starter
 * hands the coroutine to the owner and keeps the owner reference and the handle together;
 * cancelling and asking whether it runs need both, and do nothing or answer false once either is
 * empty.
 */
#include "platform/anim/Tween.h"

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"

#include <algorithm>

namespace platform {

namespace {

// Parameters are taken by value so that the coroutine keeps its own callbacks between frames.
Sequence RunTween(float from, float to, float duration, Tween::StepFunction onStep,
                  Tween::EndFunction onEnd) {
    float elapsed = 0.0f;
    for (;;) {
        co_await next_frame();
        elapsed += FrameTime();
        const float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        const bool last = t >= 1.0f;
        if (onStep) {
            // From 0 to 10 at t = 0.5 the step reports 8.75; the last step skips the easing so
            // that rounding cannot miss the end value.
            onStep(last ? to : EaseOutCubic(from, to, t));
        }
        if (last) {
            break;
        }
    }
    if (onEnd) {
        onEnd();
    }
}

} // namespace

float EaseOutCubic(float t) {
    const float u = 1.0f - Clamp01(t);
    return 1.0f - u * u * u;
}

float EaseOutCubic(float from, float to, float t) {
    return from + (to - from) * EaseOutCubic(t);
}

Tween Tween::Value(Component& owner, float from, float to, float duration, StepFunction onStep,
                   EndFunction onEnd) {
    Tween tween;
    tween.owner = owner;
    tween.handle =
        owner.StartSequence(RunTween(from, to, duration, std::move(onStep), std::move(onEnd)));
    return tween;
}

void Tween::Cancel() {
    if (Component* component = owner.Get(); component && handle) {
        component->StopSequence(handle);
    }
    handle = {};
}

bool Tween::IsRunning() const {
    const Component* component = owner.Get();
    return component && handle && component->IsSequenceRunning(handle);
}

} // namespace platform

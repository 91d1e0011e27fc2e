/*
 * Passes a named clip event on to a single replaceable callback, so that one event name can drive
 * a different step each time it arrives.
 */
#include "ar_scenes/ButterflyAnimationScript.h"

#include "platform/anim/AnimationEvents.h"

void ButterflyAnimationScript::OnCreated() {
    platform::AnimationEvents::Register<ButterflyAnimationScript>(
        "StartNextAnimation", &ButterflyAnimationScript::StartNextAnimation);
}

void ButterflyAnimationScript::SetCallback(Callback value) {
    // There is one slot: a new callback displaces the old one.
    callback = std::move(value);
}

void ButterflyAnimationScript::StartNextAnimation() {
    // A copy: the callback may set the next one.
    const Callback current = callback;
    current();
}

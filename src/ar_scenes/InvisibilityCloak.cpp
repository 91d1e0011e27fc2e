/*
 * Moves and shrinks its object in one sequence that runs both steps each frame until each has set
 * its finish flag. The two end independently, and the callback fires from the shrinking alone.
 * RestartValues must clear the flags before another run, or the sequence would end at its first
 * test.
 */
#include "ar_scenes/InvisibilityCloak.h"

#include "platform/core/Require.h"
#include "platform/core/Time.h"

using platform::Require;
using platform::Vec3;

void InvisibilityCloak::OnStarted() {
    currentPos.y = Require(startSide, *this, "startSide").LocalPosition().y;
    // The object's own scale replaces the default, so RestartValues returns to the scale it was
    // placed with.
    startScale = Object().LocalScale();
    currentScale = startScale;
}

void InvisibilityCloak::StartAnimation(Callback value) {
    callback = std::move(value);
    StartSequence(Run());
}

platform::Sequence InvisibilityCloak::Run() {
    for (;;) {
        if (finishMove && finishShrink) {
            StopAllSequences();
            SetEnabled(false);
            co_return;
        }
        co_await platform::next_frame();
        Rise();
        Shrink();
    }
}

void InvisibilityCloak::Rise() {
    const float end = Require(endSide, *this, "endSide").LocalPosition().y;
    // The position is tested before the step, so it may pass the marker for one frame; the next
    // frame sets it exactly to `end` and reports the move done.
    if (Object().LocalPosition().y <= end) {
        currentPos.y += platform::FrameTime() * speedMove;
    } else {
        currentPos.y = end;
        finishMove = true;
    }
    Object().SetLocalPosition(currentPos);
}

void InvisibilityCloak::Shrink() {
    if (currentScale.x > 0.0f) {
        const float step = platform::FrameTime() * speedShrink;
        currentScale -= Vec3{step, step, step};
        // From an X scale of 0.4 at 0.1 per second this is reached after about 3 s, and zero after
        // about 4 s.
        if (!isCallbackCalled && currentScale.x < scaleXCallback) {
            isCallbackCalled = true;
            if (callback) {
                callback();
            }
        }
        // X decides for all axes: starting from 0.4 on X and 0.5 on Y, Y still has about 0.1 left
        // when everything is set to zero. Negative scales are never written.
        Object().SetLocalScale(currentScale.x > 0.0f ? currentScale : Vec3::Zero());
    } else {
        Object().SetLocalScale(Vec3::Zero());
        finishShrink = true;
    }
}

void InvisibilityCloak::RestartValues() {
    currentScale = startScale;
    Object().SetLocalScale(currentScale);
    currentPos = startPos;
    // The object has to move too, since Rise tests its real position and not `currentPos`.
    Object().SetLocalPosition(currentPos);
    finishShrink = false;
    isCallbackCalled = false;
    finishMove = false;
}

/*
 * Enabling starts a timed sequence that holds `moveScene` up, OnFrame steps the stored position
 * while it is, and disabling restores the home position.
 */
#include "ar_scenes/MovableVegetation.h"

#include "platform/core/Require.h"

void MovableVegetation::Init() {
    // Without this test, a disable before the start would move the object to a position never
    // taken from it.
    if (!homeTaken) {
        return;
    }
    Object().SetLocalPosition(orioginalPos);
    // OnFrame writes actualPos even when not drifting, so a stale value would undo the return
    // home.
    actualPos = Object().LocalPosition();
}

void MovableVegetation::OnStarted() {
    actualPos = Object().LocalPosition();
    orioginalPos = actualPos;
    homeTaken = true;
}

void MovableVegetation::OnEnabled() {
    StartSequence(Drift());
}

platform::Sequence MovableVegetation::Drift() {
    moveScene = true;
    co_await platform::seconds(3.5f);
    moveScene = false;
}

void MovableVegetation::OnFrame() {
    if (moveScene) {
        const float back = platform::Require(backSide, *this, "backSide").LocalPosition().x;
        if (Object().LocalPosition().x >= back) {
            actualPos.x = platform::Require(frontSide, *this, "frontSide").LocalPosition().x;
        }
        actualPos.x += speed;
    }
    Object().SetLocalPosition(actualPos);
}

void MovableVegetation::OnDisabled() {
    Init();
}

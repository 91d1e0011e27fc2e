/*
 * Bobs its object about the starting height and swaps its second and third children with the lock
 * state.
 */
#include "ar/PadlockAnimation.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <cmath>

void PadlockAnimation::OnStarted() {
    position = Object().LocalPosition();
    hoverHeight = position.y;
    // A start at y 10 swings between 8 and 12; a start at 0 does not move.
    hoverRange = position.y / 5.0f;
    isLocked = true;
}

void PadlockAnimation::OnFrame() {
    position.y = hoverHeight + std::cos(2.0f * platform::Time()) * hoverRange;
    Object().SetLocalPosition(position);
}

void PadlockAnimation::SwitchLocked(bool locked) {
    isLocked = locked;
    if (Object().ChildCount() > 2) {
        Object().Child(1).SetActive(locked);
        Object().Child(2).SetActive(!locked);
    }
}

/*
 * Each frame compares the object's X with the markers, steps a stored position and writes it back,
 * so Y and Z stay as they were at start.
 */
#include "ar_scenes/MovableObject.h"

#include "platform/core/Require.h"

void MovableObject::OnStarted() {
    actualPos = Object().LocalPosition();
}

void MovableObject::OnFrame() {
    const float back = platform::Require(backSide, *this, "backSide").LocalPosition().x;
    const float front = platform::Require(frontSide, *this, "frontSide").LocalPosition().x;
    const float own = Object().LocalPosition().x;
    if (fowardDirection) {
        if (own >= back) {
            // The step below still follows a wrap: with front 0 and speed 0.05 the object
            // reappears at 0.05.
            actualPos.x = front;
        }
        actualPos.x += speed;
    } else {
        if (own <= back) {
            actualPos.x = front;
        }
        actualPos.x -= speed;
    }
    Object().SetLocalPosition(actualPos);
}

// One-finger drag and flick for the swipe carousel: a drag scrolls the row under the finger, a
// fast release coasts, any other release settles on the nearest item.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

namespace Trevlin {

class SwipeHandler : public platform::Component {
public:
    bool handleSwipes = true;
    bool handleFlicks = true;
    // Compared with twice the force of a release.
    float requiredForceForFlick = 7.0f;
    bool lockToClosest = true;
    float maxForce = 15.0f;
    // When false a release that is not a flick leaves the row where the finger left it.
    bool canLookToClosest = true;
    // Touch positions in pixels as (x, 0, y).
    platform::Vec3 startpos;
    platform::Vec3 oldpos;
    platform::Vec3 endpos;
    platform::Vec3 finalPosition;
    float startTime = 0.0f;
    // The signed travel measure of the last release; kept until the next touch begins.
    float length = 0.0f;
    bool SW = false;

    // The current touch became a swipe, or the last release was one.
    bool IsSwiping() const { return SW || length != 0.0f; }

    // Follows the first touch while exactly one is down.
    void OnFrame() override;
};

} // namespace Trevlin

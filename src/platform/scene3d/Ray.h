// A half-line in world space, for picking with the camera and physics ray casts.
#pragma once

#include "platform/math/Vec3.h"

namespace platform {

struct Ray {
    Vec3 origin;
    // Unit length when made by the camera; ray casts normalise it themselves.
    Vec3 direction = Vec3::Forward();

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace platform

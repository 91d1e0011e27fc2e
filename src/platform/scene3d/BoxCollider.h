// A box that physics ray casts can hit: `size` around `center`, in its object's local space (so
// the object's position, rotation and scale apply).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

namespace platform {

class BoxCollider : public Component {
public:
    Vec3 center;
    Vec3 size = Vec3::One();
};

} // namespace platform

#include "platform/scene3d/Projector.h"

#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"

#include <cmath>

namespace platform {

std::array<Vec3, 4> Projector::WorldCorners() const {
    const SceneObject& object = Object();
    const float halfHeight = drawDistance * std::tan(fieldOfView * 0.5f * kDegToRad);
    const float halfWidth = halfHeight * aspectRatio;
    const Vec3 position = object.WorldPosition();
    const Quat rotation = object.WorldRotation();
    const auto corner = [&](float x, float y) {
        return position + rotation.Rotate({x, y, drawDistance});
    };
    return {corner(-halfWidth, halfHeight), corner(halfWidth, halfHeight),
            corner(halfWidth, -halfHeight), corner(-halfWidth, -halfHeight)};
}

} // namespace platform

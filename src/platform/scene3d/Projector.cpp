/*
 * Draws a projector's picture as one quad facing along its forward axis. The corners come from the
 * object's position and rotation alone, so its scale has no effect, and the material's colour is
 * passed on without lighting.
 */
#include "platform/scene3d/Projector.h"

#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "platform/scene3d/WorldFrame.h"

#include <cmath>

namespace platform {

std::array<Vec3, 4> Projector::WorldCorners() const {
    const SceneObject& object = Object();
    // Half the frustum's height at that distance: with the defaults, 1 * tan(30 degrees) = 0.577,
    // a quad about 1.15 on each side.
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

void Projector::AddToFrame(WorldFrame& frame) const {
    if (!material) {
        return;
    }
    const std::array<Vec3, 4> corners = WorldCorners();
    // Opposite corners average to the middle of the picture, which lies drawDistance ahead of the
    // object.
    frame.AddQuad(material->renderQueue, corners, (corners[0] + corners[2]) * 0.5f,
                  material->MainTexture(), material->MainTextureOffset(),
                  material->MainTextureScale(), material->color, material->cullBackFace);
}

} // namespace platform

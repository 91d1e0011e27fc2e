// Throws a material's picture along its object's forward axis (+Z) in a frustum of `fieldOfView`
// (vertical, degrees) and `aspectRatio`. Drawn simply: as the picture on a quad across the
// frustum at `drawDistance`, where it would land on a surface at that distance.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/WorldDrawable.h"

#include <array>
#include <memory>

namespace platform {

class Projector : public WorldDrawable {
public:
    std::shared_ptr<Material> material;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    float drawDistance = 1.0f;

    // The quad it is drawn as, in world space: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec3, 4> WorldCorners() const;

    void AddToFrame(WorldFrame& frame) const override;
};

} // namespace platform

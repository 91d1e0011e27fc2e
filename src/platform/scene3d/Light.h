// A light in the 3D world. Surfaces whose material is lit (and every mesh) are shaded by the
// scene's lights: ambient lights add evenly, directional ones shine along the object's forward
// axis (+Z), point and spot lights fade out towards `range` (spot lights within `spotAngle`
// around their forward axis). See SceneLighting.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot, Ambient };

    Type type = Type::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    // Spot lights only, in degrees: the whole cone's opening.
    float spotAngle = 30.0f;
};

} // namespace platform

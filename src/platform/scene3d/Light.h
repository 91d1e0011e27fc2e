// A light in the 3D world. Drawing is unlit, so a light only keeps its settings for the scenes
// that animate them (a pulsing intensity, a light switched on with an effect).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Type type = Type::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    // Spot lights only, in degrees.
    float spotAngle = 30.0f;
};

} // namespace platform

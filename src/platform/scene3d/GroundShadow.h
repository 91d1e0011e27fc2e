// The soft shadow a renderer with `shadows` on casts: a dark patch on its parent's ground plane
// (local y = 0) under its object, the size of its object's footprint, drawn just before it in
// its render queue. And the colour of a surface under a light.
#pragma once

#include "platform/math/Color.h"

namespace platform {

class SceneObject;
class WorldFrame;

// `halfWidth` and `halfDepth`: the footprint in the object's own units (a quad is 0.5 x 0.5).
void AddGroundShadow(WorldFrame& frame, const SceneObject& object, int queue, float halfWidth,
                     float halfDepth);

// `base` times `light`, each channel kept within 0..1; alpha stays.
Color LitColor(Color base, Color light);

} // namespace platform

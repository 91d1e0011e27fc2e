// What the main camera's ray through a screen point meets first among the AR screen's colliders
// (padlocks, lifted pictures, the note, the camera picture behind everything).
#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene3d/Physics.h"

#include <optional>

// None without a main camera or when the ray meets nothing.
std::optional<platform::RaycastHit> HitThroughScreen(platform::Vec2 screenPoint);

// Physics ray casts against the box colliders of the loaded scenes: only active objects' enabled
// colliders count, and a box that contains the ray's origin is not hit (the ray leaves it).
#pragma once

#include "platform/scene3d/Ray.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class BoxCollider;
class SceneObject;

struct RaycastHit {
    // Valid for the rest of the frame.
    BoxCollider* collider = nullptr;
    SceneObject* object = nullptr;
    std::string tag;
    // Along the ray, in world units.
    float distance = 0.0f;
    Vec3 point;
};

namespace Physics {

inline constexpr float infinity = std::numeric_limits<float>::infinity();

// The nearest hit within `maxDistance`; on equal distances the collider found first.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity);
// Every hit within `maxDistance`, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = infinity);
// The distance at which the ray enters the collider's box, if it does.
std::optional<float> IntersectBox(const Ray& ray, const BoxCollider& collider);

} // namespace Physics

} // namespace platform

/*
 * Casts rays against box colliders by moving the ray into each box's local space, where the box is
 * aligned with the axes. IntersectBox narrows the stretch of ray inside the box one axis at a
 * time; RaycastAll runs it on the enabled colliders and sorts what it finds, and Raycast takes the
 * first of that list.
 */
#include "platform/scene3d/Physics.h"

#include "platform/core/Engine.h"
#include "platform/scene3d/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace platform::Physics {

std::optional<float> IntersectBox(const Ray& ray, const BoxCollider& collider) {
    const Vec3 direction = ray.direction.Normalized();
    if (direction == Vec3::Zero()) {
        return std::nullopt;
    }
    bool invertible = false;
    Mat4 toLocal = collider.Object().WorldMatrix().Inverse(&invertible);
    // A box flattened by a zero scale (a picture quad scaled (w, h, 0)) is still a surface that
    // rays crossing it hit; a ray running inside its plane does not.
    bool flat[3] = {false, false, false};
    // A zero scale leaves no inverse. Giving that axis a scale of 1 restores one, and the box is
    // pressed flat on it below; a matrix singular for another reason counts as a miss.
    if (!invertible) {
        const SceneObject& object = collider.Object();
        Vec3 scale = object.WorldScale();
        float* components[3] = {&scale.x, &scale.y, &scale.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (*components[axis] == 0.0f) {
                *components[axis] = 1.0f;
                flat[axis] = true;
            }
        }
        toLocal =
            Mat4::TRS(object.WorldPosition(), object.WorldRotation(), scale).Inverse(&invertible);
        if (!invertible || !(flat[0] || flat[1] || flat[2])) {
            return std::nullopt;
        }
    }
    // The same parameter walks the ray in both spaces, so distances stay in world units.
    const Vec3 origin = toLocal.LocalToWorldPoint(ray.origin);
    // Left at whatever length the transform gives it. For a box of size 1 scaled by 2, with the
    // ray starting 5 units before its centre, the local origin is -2.5 and the step 0.5, so the
    // entry is (-0.5 + 2.5) / 0.5 = 4, the world distance.
    const Vec3 step = toLocal.LocalToWorldDirection(direction);
    const Vec3 half = collider.size * 0.5f;
    const Vec3 low =
        collider.center - Vec3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    const Vec3 high =
        collider.center + Vec3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};

    float enter = -infinity;
    float leave = infinity;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {step.x, step.y, step.z};
    float lo[3] = {low.x, low.y, low.z};
    float hi[3] = {high.x, high.y, high.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (flat[axis]) {
            // Squashed onto the object's own plane, whatever the box's centre along that axis.
            if (std::fabs(d[axis]) < 1e-6f) {
                return std::nullopt;
            }
            lo[axis] = hi[axis] = 0.0f;
        }
        // A ray parallel to these two faces never crosses them: it misses if it starts outside
        // them, and otherwise the other axes decide. This also avoids dividing by zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        // The ray is inside the box only while inside all three pairs of faces, so the latest
        // entry and the earliest exit count.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // Negative when the origin is inside the box or the box lies behind; an origin exactly on the
    // entry face hits at 0.
    if (enter < 0.0f) {
        return std::nullopt;
    }
    return enter;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    if (!Engine::Exists()) {
        return hits;
    }
    const Vec3 direction = ray.direction.Normalized();
    for (BoxCollider* collider : Engine::Current().FindComponentsInScene<BoxCollider>()) {
        if (!collider->Enabled()) {
            continue;
        }
        const std::optional<float> distance = IntersectBox(ray, *collider);
        if (!distance || *distance > maxDistance) {
            continue;
        }
        SceneObject& object = collider->Object();
        hits.push_back(RaycastHit{collider, &object, object.Tag(), *distance,
                                  ray.origin + direction * *distance});
    }
    // Stable, so that equal distances keep the order in which the colliders were found, as Raycast
    // promises.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) {
        return std::nullopt;
    }
    return std::move(hits.front());
}

} // namespace platform::Physics

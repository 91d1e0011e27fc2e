/*
 * Converts between the world and the screen for a perspective camera, and finds the main camera.
 * WorldToScreen goes through the view and projection matrices, while RayThroughScreen goes the
 * other way directly from the field of view, without inverting them. Both must agree on the aspect
 * ratio and on y growing downwards on screen.
 */
#include "platform/scene3d/SceneCamera.h"

#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"
#include "platform/render/ScreenArea.h"

#include <cmath>

namespace platform {

namespace {

float AspectOf(Vec2 screenSize) {
    return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

} // namespace

Mat4 SceneCamera::ViewMatrix() const {
    const SceneObject& object = Object();
    // Unit scale keeps the matrix invertible even when the object is scaled to zero.
    return Mat4::TRS(object.WorldPosition(), object.WorldRotation(), Vec3::One()).Inverse();
}

Mat4 SceneCamera::ProjectionMatrix(float aspect) const {
    return Mat4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Mat4 SceneCamera::ViewProjection(Vec2 screenSize) const {
    return ProjectionMatrix(AspectOf(screenSize)) * ViewMatrix();
}

Ray SceneCamera::RayThroughScreen(Vec2 screenPoint) const {
    return RayThroughScreen(screenPoint, CurrentScreenSize());
}

Ray SceneCamera::RayThroughScreen(Vec2 screenPoint, Vec2 screenSize) const {
    const float width = screenSize.x > 0.0f ? screenSize.x : 1.0f;
    const float height = screenSize.y > 0.0f ? screenSize.y : 1.0f;
    // Maps pixels to -1..1 with y up: on an 800 x 600 screen, (400, 300) becomes (0, 0) and (800,
    // 0) becomes (1, 1).
    const float ndcX = 2.0f * screenPoint.x / width - 1.0f;
    const float ndcY = 1.0f - 2.0f * screenPoint.y / height;
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
    const Vec3 viewDirection{ndcX * tanHalf * AspectOf(screenSize), ndcY * tanHalf, 1.0f};
    const SceneObject& object = Object();
    const Quat rotation = object.WorldRotation();
    Ray ray;
    // viewDirection has z = 1, so this multiple ends on the near plane; normalising it first would
    // start rays off the centre short of it.
    ray.origin = object.WorldPosition() + rotation.Rotate(viewDirection * nearClipPlane);
    ray.direction = rotation.Rotate(viewDirection).Normalized();
    return ray;
}

Vec3 SceneCamera::WorldToScreen(Vec3 world) const {
    return WorldToScreen(world, CurrentScreenSize());
}

Vec3 SceneCamera::WorldToScreen(Vec3 world, Vec2 screenSize) const {
    const Vec4 clip = ViewProjection(screenSize) * Vec4(world, 1.0f);
    // On the eye's own plane nothing projects; keep the point at the centre rather than divide
    // by zero.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const float ndcX = clip.x / w;
    const float ndcY = clip.y / w;
    // z keeps the undivided w. Behind the camera the division mirrors x and y, so check the sign
    // of z before using them.
    return {(ndcX + 1.0f) * 0.5f * screenSize.x, (1.0f - ndcY) * 0.5f * screenSize.y, clip.w};
}

SceneCamera* SceneCamera::Main() {
    if (!Engine::Exists()) {
        return nullptr;
    }
    // Remembers the first enabled camera in case none is tagged; the result is null when there is
    // neither.
    SceneCamera* first = nullptr;
    for (SceneCamera* camera : Engine::Current().FindComponentsInScene<SceneCamera>()) {
        if (!camera->Enabled()) {
            continue;
        }
        if (camera->Object().HasTag(mainCameraTag)) {
            return camera;
        }
        if (!first) {
            first = camera;
        }
    }
    return first;
}

} // namespace platform

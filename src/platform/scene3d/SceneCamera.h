// The camera the 3D world is drawn through: a perspective view along its object's forward axis
// (+Z, with +Y up), its aspect ratio taken from the screen. Distinct from the device camera that
// the image tracker looks through. The main camera is the first active one tagged "MainCamera",
// else the first active one.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene3d/Ray.h"

namespace platform {

class SceneCamera : public Component {
public:
    static constexpr const char* mainCameraTag = "MainCamera";

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Painted over the whole frame before the world is drawn, unless `paintsBackground` is off
    // (then what the frame was cleared to shows, or what was drawn before).
    Color backgroundColor = Color::Black();
    bool paintsBackground = true;

    // World to view space; the object's scale does not apply.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // For a screen of `screenSize` pixels.
    Mat4 ViewProjection(Vec2 screenSize) const;

    // Through a screen point (pixels from the top-left corner), starting on the near plane.
    // Without a size, the current screen's.
    Ray RayThroughScreen(Vec2 screenPoint) const;
    Ray RayThroughScreen(Vec2 screenPoint, Vec2 screenSize) const;
    // Pixels from the top-left corner, and in z the distance in front of the camera (negative
    // behind it).
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world, Vec2 screenSize) const;

    static SceneCamera* Main();
};

} // namespace platform

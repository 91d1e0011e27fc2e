/*
 * Casts the main camera's ray through a screen point, giving tap and drag handling the same hit
 * test.
 */
#include "ar/ViewRay.h"

#include "platform/scene3d/SceneCamera.h"

std::optional<platform::RaycastHit> HitThroughScreen(platform::Vec2 screenPoint) {
    const platform::SceneCamera* camera = platform::SceneCamera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return platform::Physics::Raycast(camera->RayThroughScreen(screenPoint));
}

/*
 * Draws each pair of neighbouring points as its own quad, after turning the points into screen
 * pixels.
 */
#include "platform/ui/Polyline.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Polyline::Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const {
    Color drawColor = DrawColor(groupAlpha);
    Texture* texture = nullptr;
    if (material) {
        const Color tint = material->color;
        drawColor = {drawColor.r * tint.r, drawColor.g * tint.g, drawColor.b * tint.b,
                     drawColor.a * tint.a};
        texture = material->MainTexture().get();
    }
    // Tested after the material's tint, which can itself bring the alpha to zero.
    if (points.size() < 2 || drawColor.a <= 0.0f || lineWidth <= 0.0f) {
        return;
    }
    const auto toScreen = [&](Vec2 local) {
        const Vec3 p = placement.world.LocalToWorldPoint({local.x, local.y, 0.0f});
        // Canvas y grows upward and screen y downward: on a screen 1000 high, 200 becomes 800.
        return Vec2{p.x, placement.screenHeight - p.y};
    };
    // Screen pixels per unit, so that the width scales with the canvas like everything else.
    const float scale = (toScreen({0, 1}) - toScreen({0, 0})).Length();
    const float half = lineWidth * scale * 0.5f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = toScreen(points[i]);
        const Vec2 b = toScreen(points[i + 1]);
        const Vec2 along = (b - a).Normalized() * half;
        // Two equal points give no direction to widen, so their segment is left out.
        if (along == Vec2::Zero()) {
            continue;
        }
        const Vec2 across{-along.y, along.x};
        // Both ends reach half a width further: a line from 0 to 10 that is 2 pixels wide covers
        // -1 to 11, which fills the corners.
        const Vec2 start = a - along;
        const Vec2 end = b + along;
        renderer.DrawQuad(texture, {start + across, end + across, end - across, start - across},
                          UvRect{}, drawColor);
    }
}

} // namespace platform

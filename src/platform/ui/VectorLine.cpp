#include "platform/ui/VectorLine.h"

#include "platform/backend/Renderer.h"
#include "platform/core/SceneObject.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::vector<std::array<Vec2, 4>> VectorLine::SegmentQuads() const {
    std::vector<std::array<Vec2, 4>> quads;
    const float half = lineWidth * 0.5f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = (points[i] - points[i - 1]).Normalized();
        if (along.LengthSquared() == 0.0f) {
            continue;
        }
        const Vec2 side{-along.y * half, along.x * half};
        const Vec2 from = points[i - 1] - along * half;
        const Vec2 to = points[i] + along * half;
        quads.push_back({from + side, to + side, to - side, from - side});
    }
    return quads;
}

void VectorLine::Draw(Renderer& renderer, float groupAlpha) const {
    if (!drawn || lineWidth <= 0.0f) {
        return;
    }
    Color drawColor = DrawColor(groupAlpha);
    Texture* texture = nullptr;
    if (material) {
        drawColor = {drawColor.r * material->color.r, drawColor.g * material->color.g,
                     drawColor.b * material->color.b, drawColor.a * material->color.a};
        texture = material->MainTexture().get();
    }
    if (drawColor.a <= 0.0f) {
        return;
    }
    Rect().Sync();
    const Mat4 world = Object().WorldMatrix();
    for (const auto& quad : SegmentQuads()) {
        QuadCorners corners;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec3 p = world.TransformPoint({quad[i].x, quad[i].y, 0.0f});
            corners[i] = CanvasWorldToScreen({p.x, p.y});
        }
        renderer.DrawQuad(texture, corners, UvRect{}, drawColor);
    }
}

} // namespace platform

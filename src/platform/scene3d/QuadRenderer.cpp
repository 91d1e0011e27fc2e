/*
 * Places a unit quad through its object's full world matrix, scale included, and adds it to the
 * frame once per material. The corners and position are computed once and shared by these passes,
 * while colour and lighting are worked out for each.
 */
#include "platform/scene3d/QuadRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/scene3d/GroundShadow.h"
#include "platform/scene3d/WorldFrame.h"

namespace platform {

std::array<Vec3, 4> QuadRenderer::WorldCorners() const {
    const Mat4 world = Object().WorldMatrix();
    return {world.LocalToWorldPoint({-0.5f, 0.5f, 0.0f}),
            world.LocalToWorldPoint({0.5f, 0.5f, 0.0f}),
            world.LocalToWorldPoint({0.5f, -0.5f, 0.0f}),
            world.LocalToWorldPoint({-0.5f, -0.5f, 0.0f})};
}

void QuadRenderer::AddToFrame(WorldFrame& frame) const {
    const std::array<Vec3, 4> corners = WorldCorners();
    const Vec3 position = Object().WorldPosition();
    // Outside the loop, so that several materials still cast one shadow.
    if (shadows && MainMaterial()) {
        AddGroundShadow(frame, Object(), MainMaterial()->renderQueue, 0.5f, 0.15f);
    }
    for (const std::shared_ptr<Material>& material : Materials()) {
        if (!material) {
            continue;
        }
        Color color = material->color;
        if (material->lit) {
            // Top edge crossed with left edge points out of the front, local -Z when unrotated. It
            // needs normalising because the edges carry the object's scale.
            const Vec3 normal = Cross(corners[1] - corners[0], corners[3] - corners[0]);
            color = LitColor(color, frame.Lighting().LightAt(position, normal.Normalized(), true));
        }
        frame.AddQuad(material->renderQueue, corners, position, material->MainTexture(),
                      material->MainTextureOffset(), material->MainTextureScale(), color,
                      material->cullBackFace);
    }
}

} // namespace platform

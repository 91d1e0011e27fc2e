/*
 * Turns a mesh into world-space triangles for the frame, each lit once and given one tone. Corners
 * are transformed first, and the facet's normal and centre are then taken from the transformed
 * corners, so culling and lighting both work in world space. The frame's own lights are used if it
 * has any, otherwise a fixed set built on first use.
 */
#include "platform/scene3d/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/scene3d/GroundShadow.h"
#include "platform/scene3d/WorldFrame.h"

#include <algorithm>

namespace platform {

namespace {

// Without any light in the scene: light from above and a little in front, and a fair ambient.
SceneLighting DefaultLighting() {
    SceneLighting lighting;
    lighting.SetAmbient(Color(0.45f, 0.45f, 0.45f));
    // An upward facet gets about 0.45 + 0.86 * 0.7 = 1.05 from this set. The last argument is a
    // range, which directional lights ignore.
    lighting.Add(Light::Type::Directional, {}, Vec3(0.3f, -1.0f, 0.5f), Color::White(), 0.7f, 1.0f);
    return lighting;
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

void MeshRenderer::AddToFrame(WorldFrame& frame) const {
    const std::shared_ptr<Material> material = MainMaterial();
    if (!mesh || !material) {
        return;
    }
    static const SceneLighting fallback = DefaultLighting();
    const SceneLighting& lighting = frame.Lighting().HasLights() ? frame.Lighting() : fallback;
    const Mat4 world = Object().WorldMatrix();
    if (shadows) {
        const Vec3 half = mesh->BoundsHalfSize();
        AddGroundShadow(frame, Object(), material->renderQueue, std::max(half.x, 0.05f),
                        std::max(half.z, 0.05f));
    }
    const std::shared_ptr<Texture> texture = material->MainTexture();
    const Vec2 offset = material->MainTextureOffset();
    const Vec2 scale = material->MainTextureScale();
    // Leftover indices that do not fill a triangle are ignored, and a triangle with an index
    // outside the vertex list is dropped whole.
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        std::array<WorldVertex, 3> corners;
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const int index = mesh->indices[t + k];
            if (index < 0 || static_cast<std::size_t>(index) >= mesh->vertices.size()) {
                valid = false;
                break;
            }
            const MeshVertex& v = mesh->vertices[static_cast<std::size_t>(index)];
            corners[k] = {world.LocalToWorldPoint(v.position),
                          Times(v.color, material->color),
                          {offset.x + v.uv.x * scale.x, offset.y + v.uv.y * scale.y}};
        }
        if (!valid) {
            continue;
        }
        // Clockwise corners give a normal towards the viewer. Taking it after the transform keeps
        // it right under uneven scale.
        const Vec3 normal = Cross(corners[1].position - corners[0].position,
                                  corners[2].position - corners[0].position)
                                .Normalized();
        const Vec3 centre =
            (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
        if (material->cullBackFace && Dot(normal, frame.Eye() - centre) <= 0.0f) {
            continue;
        }
        // Without culling the back can be seen too, so it is lit as strongly as the front.
        const Color light = lighting.LightAt(centre, normal, !material->cullBackFace);
        for (WorldVertex& corner : corners) {
            corner.color = LitColor(corner.color, light);
        }
        frame.AddTriangle(material->renderQueue, corners, texture);
    }
}

} // namespace platform

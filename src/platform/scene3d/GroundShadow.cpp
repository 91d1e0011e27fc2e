#include "platform/scene3d/GroundShadow.h"

#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "platform/scene3d/WorldFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// A round patch, dark in the middle and fading to nothing at the rim.
std::shared_ptr<Texture> ShadowTexture() {
    static const std::shared_ptr<Texture> texture = [] {
        constexpr int size = 32;
        auto t = std::make_shared<Texture>();
        t->name = "ground shadow";
        t->width = size;
        t->height = size;
        t->pixels.resize(size * size * 4);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = (x + 0.5f) / size * 2.0f - 1.0f;
                const float dy = (y + 0.5f) / size * 2.0f - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Full in the inner third, then a smooth fall to nothing at the rim.
                const float u = Clamp01((1.0f - r) / 0.7f);
                const float alpha = u * u * (3.0f - 2.0f * u);
                const std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
                t->pixels[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
            }
        }
        return t;
    }();
    return texture;
}

} // namespace

Color LitColor(Color base, Color light) {
    return {std::min(1.0f, base.r * light.r), std::min(1.0f, base.g * light.g),
            std::min(1.0f, base.b * light.b), base.a};
}

void AddGroundShadow(WorldFrame& frame, const SceneObject& object, int queue, float halfWidth,
                     float halfDepth) {
    const Vec3 local = object.LocalPosition();
    const Vec3 scale = object.LocalScale();
    // A little wider than the footprint, for the soft rim.
    const float w = 1.2f * halfWidth * std::fabs(scale.x);
    const float d = 1.2f * std::max(halfDepth * std::fabs(scale.x), halfDepth * std::fabs(scale.z));
    const auto ground = [&](float x, float z) {
        const Vec3 point{local.x + x, 0.0f, local.z + z};
        const SceneObject* parent = object.Parent();
        return parent ? parent->LocalToWorldPoint(point) : point;
    };
    const QuadCorners3 corners{ground(-w, d), ground(w, d), ground(w, -d), ground(-w, -d)};
    // Just behind the object in the sort, so the object is drawn over its shadow.
    const Vec3 towardsEye = (frame.Eye() - object.WorldPosition()).Normalized();
    const Vec3 position = object.WorldPosition() - towardsEye * 0.001f;
    frame.AddQuad(queue, corners, position, ShadowTexture(), Vec2{}, Vec2::One(),
                  Color(0.0f, 0.0f, 0.0f, 0.45f));
}

} // namespace platform

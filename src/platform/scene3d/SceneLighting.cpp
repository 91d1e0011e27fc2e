/*
 * Collects the scene's lights into an ambient colour and a list of sources, then sums what reaches
 * a point on a surface. Add prepares each source once (unit direction, colour times intensity,
 * cosine of the half angle), so LightAt needs only dot products per source. The flag any tells a
 * scene without lights, which leaves colours unchanged, from one that is merely dark.
 */
#include "platform/scene3d/SceneLighting.h"

#include "platform/core/Engine.h"
#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Above 1, so strong light can brighten a surface beyond its own colour; each channel is capped
// separately.
constexpr float maxLight = 1.5f;

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1.0f};
}

} // namespace

SceneLighting SceneLighting::Gather() {
    SceneLighting lighting;
    for (const Light* light : Engine::Current().FindComponentsInScene<Light>()) {
        if (!light->Enabled()) {
            continue;
        }
        const SceneObject& object = light->Object();
        if (light->type == Light::Type::Ambient) {
            const Color add = Scaled(light->color, light->intensity);
            // Several ambient lights add up, and have no position or direction to store as a
            // source.
            lighting.ambient = {lighting.ambient.r + add.r, lighting.ambient.g + add.g,
                                lighting.ambient.b + add.b, 1.0f};
            lighting.any = true;
            continue;
        }
        lighting.Add(light->type, object.WorldPosition(), object.Forward(), light->color,
                     light->intensity, light->range, light->spotAngle);
    }
    return lighting;
}

void SceneLighting::SetAmbient(Color value) {
    ambient = value;
    any = true;
}

void SceneLighting::Add(Light::Type type, Vec3 position, Vec3 direction, Color color,
                        float intensity, float range, float spotAngle) {
    // The smallest range keeps LightAt from dividing by zero. A spotAngle of 60 is stored as
    // cos(30 degrees) = 0.866.
    sources.push_back(Source{type, position, direction.Normalized(), Scaled(color, intensity),
                             std::max(range, 1e-4f),
                             std::cos(std::clamp(spotAngle, 0.0f, 179.0f) * 0.5f * kDegToRad)});
    any = true;
}

// The normal must have unit length, since its dot product with the light's direction scales the
// result.
Color SceneLighting::LightAt(Vec3 point, Vec3 normal, bool twoSided) const {
    if (!any) {
        return Color::White();
    }
    Color sum = ambient;
    for (const Source& source : sources) {
        Vec3 towardsLight;
        float fade = 1.0f;
        if (source.type == Light::Type::Directional) {
            towardsLight = -source.direction;
        } else {
            const Vec3 offset = source.position - point;
            const float distance = offset.Length();
            if (distance >= source.range) {
                continue;
            }
            // At the light's own position there is no direction to it, so the surface counts as
            // facing it.
            towardsLight = distance > 0.0f ? offset / distance : normal;
            const float near = 1.0f - distance / source.range;
            // Falls smoothly to 0 at the range: with range 10, distance 5 gives 0.5 * 0.5 = 0.25.
            fade = near * near;
            if (source.type == Light::Type::Spot) {
                const float along = Dot(-towardsLight, source.direction);
                if (along < source.cosHalfAngle) {
                    continue;
                }
                // Soft edge over the outer fifth of the cone.
                const float edge = (along - source.cosHalfAngle) /
                                   std::max(1e-4f, (1.0f - source.cosHalfAngle) * 0.2f);
                fade *= Clamp01(edge);
            }
        }
        float facing = Dot(normal, towardsLight);
        if (twoSided) {
            facing = std::fabs(facing);
        }
        if (facing <= 0.0f) {
            continue;
        }
        const float k = facing * fade;
        sum = {sum.r + source.color.r * k, sum.g + source.color.g * k, sum.b + source.color.b * k,
               1.0f};
    }
    return {std::min(sum.r, maxLight), std::min(sum.g, maxLight), std::min(sum.b, maxLight), 1.0f};
}

} // namespace platform

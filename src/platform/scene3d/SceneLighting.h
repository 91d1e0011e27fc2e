// The lights of the loaded scene as drawing sees them in one frame: the ambient term and each
// active, enabled light with its world position and direction. Surfaces that are lit multiply
// their colour by the light that reaches them. A scene without any light draws everything at
// full brightness, as before lights existed.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene3d/Light.h"

#include <vector>

namespace platform {

class SceneLighting {
public:
    // Gathers the lights of the loaded scenes.
    static SceneLighting Gather();

    bool HasLights() const { return any; }
    // The light reaching a surface at `point` facing `normal` (unit length), each channel
    // clamped to 0..1.5. With `twoSided`, a surface lit from behind counts as lit from the front
    // (cut-out figures are seen from both sides).
    Color LightAt(Vec3 point, Vec3 normal, bool twoSided = false) const;

    // For tests and scenes made in code.
    void SetAmbient(Color ambient);
    void Add(Light::Type type, Vec3 position, Vec3 direction, Color color, float intensity,
             float range, float spotAngle = 30.0f);

private:
    struct Source {
        Light::Type type;
        Vec3 position;
        Vec3 direction; // towards where it shines, unit length
        Color color;    // times the intensity
        float range;
        float cosHalfAngle; // spot lights
    };

    Color ambient{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<Source> sources;
    bool any = false;
};

} // namespace platform

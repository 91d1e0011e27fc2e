// A UI outline: straight segments through points in its own space (canvas units, relative to
// its pivot), drawn `lineWidth` units wide with square ends so that corners close. Its colour,
// times its material's colour and texture when it has one, fills the lines. Ray casts see its
// whole rectangle, like any graphic.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/scene3d/Material.h"
#include "platform/ui/Graphic.h"

#include <memory>
#include <vector>

namespace platform {

class Polyline : public Graphic {
public:
    std::vector<Vec2> points;
    float lineWidth = 2.0f;
    std::shared_ptr<Material> material;

    void Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const override;
};

} // namespace platform

// Shows a textured quad, 1 x 1 in its object's local XY plane and centred on it, its front
// facing -Z (towards a camera that looks along +Z) with the texture upright. Things that lie flat
// are turned 90 degrees about X. Each material draws the quad once, in order.
//
// Materials are shared: copies of the object, and other renderers given the same material, draw
// with the one instance. OwnMaterial() gives this renderer its own copy, on first use, so that
// changes to it show here only.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"
#include "platform/scene3d/Material.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

class QuadRenderer : public Component {
public:
    QuadRenderer() = default;
    // The copy shares the original's materials and owns none of them.
    QuadRenderer(const QuadRenderer& other);

    // Stored for the scenes that switch it; drawing has no shadows.
    bool shadows = false;

    std::shared_ptr<Material> MainMaterial() const;
    void SetMainMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);

    // The first material as this renderer's own copy (a new default material when it has none).
    Material& OwnMaterial();
    // Every material as this renderer's own copy.
    std::vector<Material*> OwnMaterials();
    bool OwnsMaterial(std::size_t index = 0) const;

    // The quad's corners in world space: top-left, top-right, bottom-right, bottom-left of the
    // picture.
    std::array<Vec3, 4> WorldCorners() const;

private:
    Material& Own(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> owned;
};

} // namespace platform

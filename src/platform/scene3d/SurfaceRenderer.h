// What every renderer of the 3D world has: its materials (shared by default, its own copies on
// request), the shadow flag, and the step that adds what it shows to a drawn frame. A disabled
// renderer shows nothing.
//
// Materials are shared: copies of the object, and other renderers given the same material, draw
// with the one instance. OwnMaterial() gives this renderer its own copy, on first use, so that
// changes to it show here only.
#pragma once

#include "platform/scene3d/Material.h"
#include "platform/scene3d/WorldDrawable.h"

#include <memory>
#include <vector>

namespace platform {

class SurfaceRenderer : public WorldDrawable {
public:
    SurfaceRenderer() = default;
    // The copy shares the original's materials and owns none of them.
    SurfaceRenderer(const SurfaceRenderer& other);

    // Whether it casts a shadow on the ground below it (the plane y = 0 of its parent), drawn
    // as a soft dark patch under it.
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

private:
    Material& Own(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials;
    std::vector<bool> owned;
};

} // namespace platform

/*
 * Keeps a list of shared materials and, index for index beside it, flags for the slots that hold
 * this renderer's private copy. The setters store shared pointers and clear the flags. Own swaps a
 * shared material for a copy the first time and sets the flag, and OwnMaterial and OwnMaterials
 * both go through it.
 */
#include "platform/scene3d/SurfaceRenderer.h"

namespace platform {

SurfaceRenderer::SurfaceRenderer(const SurfaceRenderer& other)
    : WorldDrawable(other), shadows(other.shadows), materials(other.materials),
      owned(other.materials.size(), false) {}

std::shared_ptr<Material> SurfaceRenderer::MainMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void SurfaceRenderer::SetMainMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
        owned.push_back(false);
        return;
    }
    materials.front() = std::move(material);
    owned.front() = false;
}

void SurfaceRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials = std::move(list);
    owned.assign(materials.size(), false);
}

Material& SurfaceRenderer::Own(std::size_t index) {
    if (!owned[index]) {
        // Only this slot's pointer changes, so other holders keep the old instance; a null slot
        // gets a default material.
        materials[index] = materials[index] ? std::make_shared<Material>(*materials[index])
                                            : std::make_shared<Material>();
        owned[index] = true;
    }
    return *materials[index];
}

Material& SurfaceRenderer::OwnMaterial() {
    if (materials.empty()) {
        // Own indexes both lists unchecked, so an empty renderer first needs a slot, which Own
        // then fills.
        materials.push_back(nullptr);
        owned.push_back(false);
    }
    return Own(0);
}

std::vector<Material*> SurfaceRenderer::OwnMaterials() {
    std::vector<Material*> result;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        result.push_back(&Own(i));
    }
    return result;
}

bool SurfaceRenderer::OwnsMaterial(std::size_t index) const {
    return index < owned.size() && owned[index];
}

} // namespace platform

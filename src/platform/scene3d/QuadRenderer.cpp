#include "platform/scene3d/QuadRenderer.h"

#include "platform/core/SceneObject.h"

namespace platform {

QuadRenderer::QuadRenderer(const QuadRenderer& other)
    : Component(other), shadows(other.shadows), materials(other.materials),
      owned(other.materials.size(), false) {}

std::shared_ptr<Material> QuadRenderer::MainMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void QuadRenderer::SetMainMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) {
        materials.push_back(std::move(material));
        owned.push_back(false);
        return;
    }
    materials.front() = std::move(material);
    owned.front() = false;
}

void QuadRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials = std::move(list);
    owned.assign(materials.size(), false);
}

Material& QuadRenderer::Own(std::size_t index) {
    if (!owned[index]) {
        materials[index] = materials[index] ? std::make_shared<Material>(*materials[index])
                                            : std::make_shared<Material>();
        owned[index] = true;
    }
    return *materials[index];
}

Material& QuadRenderer::OwnMaterial() {
    if (materials.empty()) {
        materials.push_back(nullptr);
        owned.push_back(false);
    }
    return Own(0);
}

std::vector<Material*> QuadRenderer::OwnMaterials() {
    std::vector<Material*> result;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        result.push_back(&Own(i));
    }
    return result;
}

bool QuadRenderer::OwnsMaterial(std::size_t index) const {
    return index < owned.size() && owned[index];
}

std::array<Vec3, 4> QuadRenderer::WorldCorners() const {
    const Mat4 world = Object().WorldMatrix();
    return {world.LocalToWorldPoint({-0.5f, 0.5f, 0.0f}),
            world.LocalToWorldPoint({0.5f, 0.5f, 0.0f}),
            world.LocalToWorldPoint({0.5f, -0.5f, 0.0f}),
            world.LocalToWorldPoint({-0.5f, -0.5f, 0.0f})};
}

} // namespace platform

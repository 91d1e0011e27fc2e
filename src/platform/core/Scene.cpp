/*
 * Objects are made by the engine, while the scene keeps its roots and lends out plain pointers to
 * them.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name) : engine(&engine), name(std::move(name)) {}

// Defined here, where SceneObject is complete, as destroying the owned roots requires.
Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    // The parent's scene wins over this one, so a child starts in the same scene as its parent.
    return engine->NewObject(parent ? parent->OwnerScene() : *this, std::move(objectName), parent);
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> result;
    result.reserve(roots.size());
    for (const auto& root : roots) {
        result.push_back(root.get());
    }
    return result;
}

} // namespace platform

// One screen's set of scene objects, made by a registered builder and replaced as a whole when
// another scene is loaded. The engine also keeps one scene of objects that outlive scene loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class SceneObject;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Engine& OwnerEngine() const { return *engine; }

    // A new active object, a root of this scene when parent is null.
    SceneObject& CreateObject(std::string objectName, SceneObject* parent = nullptr);
    // A snapshot of the root objects in order.
    std::vector<SceneObject*> Roots() const;
    std::size_t RootCount() const { return roots.size(); }

private:
    friend class Engine;
    friend class SceneObject;

    Engine* engine;
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

// Builds a scene's objects; runs when the scene is loaded.
using SceneBuilder = std::function<void(Scene&)>;

} // namespace platform

/*
 * Keeps the scene tree consistent while objects move, switch on and off, and gain components. Each
 * object is owned by its parent's children list, or by its scene's roots when it has no parent, so
 * a move carries the unique_ptr from one list to the other. World transforms are worked out on
 * demand by walking up the parents, whereas activeInTree is cached and must be refreshed after a
 * change of flag or parent. Hooks, sequences and destruction are passed on to the engine.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SequenceRunner.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

SceneObject::SceneObject(Engine& engine, Scene& scene, std::string name)
    : engine(&engine), scene(&scene), name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (activeFlag == value) {
        return;
    }
    activeFlag = value;
    RefreshActive();
}

// Updates the whole subtree before a single hook runs, collecting the affected components with
// parents ahead of children. A child whose own flag is off stays false when its parent turns on,
// so its branch is left out.
void SceneObject::UpdateActiveFlags(bool parentActive, std::vector<Component*>& changed) {
    const bool active = activeFlag && parentActive;
    if (activeInTree == active) {
        return; // the subtree below keeps its state too
    }
    activeInTree = active;
    for (const auto& component : components) {
        changed.push_back(component.get());
    }
    for (const auto& child : children) {
        child->UpdateActiveFlags(active, changed);
    }
}

void SceneObject::RefreshActive() {
    std::vector<Component*> changed;
    UpdateActiveFlags(parent ? parent->activeInTree : true, changed);
    if (changed.empty()) {
        return;
    }
    // All collected components changed the same way as this object, so one test covers them. Their
    // sequences stop before the first hook runs.
    if (!activeInTree) {
        for (Component* component : changed) {
            engine->sequences->StopAll(*component);
        }
    }
    // Hooks may change the hierarchy again; each refresh reads the state as it is by then.
    for (Component* component : changed) {
        engine->RefreshComponent(*component);
    }
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    auto& owners = parent ? parent->children : scene->roots;
    auto it = std::find_if(owners.begin(), owners.end(),
                           [this](const auto& owned) { return owned.get() == this; });
    // Moved out first, so erase removes an empty pointer and does not destroy this object.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    owners.erase(it);
    parent = nullptr;
    return owned;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent) {
        return;
    }
    // Checked before anything is changed, so a throw leaves the tree as it was. A cycle would make
    // the upward walks endless.
    if (newParent && newParent->IsDescendantOf(*this)) {
        throw std::invalid_argument("cannot put \"" + name + "\" under \"" + newParent->name +
                                    "\": it is the object itself or one of its descendants");
    }
    // Read before Unlink clears the parent, since these values depend on it.
    const Vec3 worldPosition = WorldPosition();
    const Quat worldRotation = WorldRotation();
    const Vec3 worldScale = WorldScale();
    std::unique_ptr<SceneObject> owned = Unlink();
    Scene& target = newParent ? *newParent->scene : *scene;
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(owned));
    } else {
        target.roots.push_back(std::move(owned));
    }
    if (&target != scene) {
        MoveToScene(target);
    }
    // The setters convert through the new parent, so it must already be in place.
    if (keepWorld) {
        SetWorldRotation(worldRotation);
        SetWorldScale(worldScale);
        SetWorldPosition(worldPosition);
    }
    // Comes last so that hooks see the object in its new place with its final transform.
    RefreshActive();
}

SceneObject& SceneObject::Child(std::size_t index) const {
    if (index >= children.size()) {
        throw std::out_of_range("\"" + name + "\" has no child " + std::to_string(index));
    }
    return *children[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> result;
    result.reserve(children.size());
    for (const auto& child : children) {
        result.push_back(child.get());
    }
    return result;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (current) {
        const std::size_t slash = path.find('/');
        // For "Panel/Title" the part is "Panel" and the path then shrinks to "Title"; without a
        // slash the part is the whole rest. The first child with a matching name is followed, with
        // no return to a later namesake.
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next || slash == std::string_view::npos) {
            return const_cast<SceneObject*>(next);
        }
        current = next;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

std::size_t SceneObject::ChildIndex() const {
    const auto& owners = parent ? parent->children : scene->roots;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        if (owners[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetChildIndex(std::size_t index) {
    auto& owners = parent ? parent->children : scene->roots;
    const std::size_t from = ChildIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    const std::size_t to = std::min(index, owners.size() - 1);
    if (from < to) {
        // Only the span between both places shifts: in A B C D, moving index 1 to 3 gives A C D B,
        // and moving 3 to 1 gives A D B C.
        std::rotate(owners.begin() + from, owners.begin() + from + 1, owners.begin() + to + 1);
    } else if (to < from) {
        std::rotate(owners.begin() + to, owners.begin() + from, owners.begin() + from + 1);
    }
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

Vec3 SceneObject::WorldPosition() const {
    // Uses the parent's matrix, not its own, because localPosition is expressed in the parent's
    // space.
    return parent ? parent->WorldMatrix().LocalToWorldPoint(localPosition) : localPosition;
}

void SceneObject::SetWorldPosition(Vec3 value) {
    localPosition = parent ? parent->WorldMatrix().Inverse().LocalToWorldPoint(value) : value;
}

Quat SceneObject::WorldRotation() const {
    return parent ? (parent->WorldRotation() * localRotation).Normalized() : localRotation;
}

void SceneObject::SetWorldRotation(const Quat& value) {
    // World is parent times local, so the parent's inverse goes on the left.
    localRotation = parent ? (parent->WorldRotation().Inverse() * value).Normalized() : value;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? Scale(parent->WorldScale(), localScale) : localScale;
}

void SceneObject::SetWorldScale(Vec3 value) {
    if (!parent) {
        localScale = value;
        return;
    }
    const Vec3 p = parent->WorldScale();
    // With a parent scale of 2, a wanted 3 is stored as 1.5.
    localScale = {p.x != 0.0f ? value.x / p.x : localScale.x,
                  p.y != 0.0f ? value.y / p.y : localScale.y,
                  p.z != 0.0f ? value.z / p.z : localScale.z};
}

Mat4 SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 SceneObject::WorldToLocalPoint(Vec3 world) const {
    return WorldMatrix().Inverse().LocalToWorldPoint(world);
}

void SceneObject::Destroy() {
    engine->MarkDestroyed(*this);
}

void SceneObject::AttachMade(std::unique_ptr<Component> component, const ComponentType& type) {
    // Set before the component joins the list, because the typed look-ups read it. The engine is
    // told last, when those look-ups can already find the component.
    component->type = &type;
    Component& attached = *component;
    components.push_back(std::move(component));
    engine->Attached(attached);
}

// The whole subtree follows, as each object holds its own scene pointer.
void SceneObject::MoveToScene(Scene& target) {
    scene = &target;
    for (auto& child : children) {
        child->MoveToScene(target);
    }
}

} // namespace platform

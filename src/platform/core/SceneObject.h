// A node of a scene: name, tag, its own active flag, parent and ordered children, a local
// transform (position, rotation, scale) and the components attached to it. The engine owns every
// scene object; hold a Ref<SceneObject> to keep one across frames.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Referable.h"
#include "platform/core/TypeName.h"
#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Engine;
class Scene;

namespace detail {
template <class T>
constexpr bool OverridesFrame =
    !std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>;
template <class T>
constexpr bool OverridesLateFrame =
    !std::is_same_v<decltype(&T::OnLateFrame), decltype(&Component::OnLateFrame)>;

template <class T> const ComponentType& ComponentTypeOf() {
    static const ComponentType type = [] {
        ComponentType t;
        t.name = TypeNameOf<T>();
        t.hasFrame = OverridesFrame<T>;
        t.hasLateFrame = OverridesLateFrame<T>;
        if constexpr (std::is_copy_constructible_v<T>) {
            t.clone = [](const Component& original,
                         SceneObject& owner) -> std::unique_ptr<Component> {
                OwnerScope scope(&owner);
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        return t;
    }();
    return type;
}
} // namespace detail

class SceneObject final : public Referable {
public:
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool HasTag(std::string_view value) const { return tag == value; }

    // Activating or deactivating runs OnEnabled / OnDisabled on every component whose state
    // changes, in the subtree's order; deactivating also stops their sequences.
    void SetActive(bool value);
    bool ActiveFlag() const { return activeFlag; }
    // Active itself and every ancestor active.
    bool IsActiveInTree() const { return activeInTree; }

    // --- Hierarchy. Children keep their order; a new child goes last.
    SceneObject* Parent() const { return parent; }
    // Null makes it a root of its scene. With keepWorld the world transform is kept, otherwise
    // the local one. Throws std::invalid_argument for itself or one of its descendants.
    void SetParent(SceneObject* newParent, bool keepWorld = true);
    std::size_t ChildCount() const { return children.size(); }
    // Throws std::out_of_range for a bad index.
    SceneObject& Child(std::size_t index) const;
    // A snapshot: safe to keep while the hierarchy changes.
    std::vector<SceneObject*> Children() const;
    // A direct child by name, or a path of names separated by "/"; inactive ones included.
    SceneObject* FindChild(std::string_view path) const;
    std::size_t ChildIndex() const;
    // Clamped to the last place.
    void SetChildIndex(std::size_t index);
    // True for itself too.
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // --- Transform. Rotations are quaternions; Euler forms are in degrees (see Quat.h).
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value) { localPosition = value; }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quat& value) { localRotation = value; }
    Vec3 LocalEuler() const { return localRotation.ToEuler(); }
    void SetLocalEuler(Vec3 degrees) { localRotation = Quat::FromEuler(degrees); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }

    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 value);
    Quat WorldRotation() const;
    void SetWorldRotation(const Quat& value);
    // The product of the scales up the hierarchy (exact without rotated, non-uniform parents).
    Vec3 WorldScale() const;
    // Parent scale components of 0 leave the matching local component unchanged.
    void SetWorldScale(Vec3 value);

    Mat4 LocalMatrix() const { return Mat4::TRS(localPosition, localRotation, localScale); }
    Mat4 WorldMatrix() const;
    Vec3 LocalToWorldPoint(Vec3 local) const { return WorldMatrix().LocalToWorldPoint(local); }
    Vec3 WorldToLocalPoint(Vec3 world) const;
    Vec3 LocalToWorldDirection(Vec3 local) const { return WorldRotation().Rotate(local); }
    Vec3 Forward() const { return LocalToWorldDirection(Vec3::Forward()); }
    Vec3 Right() const { return LocalToWorldDirection(Vec3::Right()); }
    Vec3 Up() const { return LocalToWorldDirection(Vec3::Up()); }

    // --- Components, in the order they were added.
    template <class T, class... Args> T& Attach(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        std::unique_ptr<T> component;
        {
            detail::OwnerScope scope(this);
            component = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& added = *component;
        AttachMade(std::move(component), detail::ComponentTypeOf<T>());
        return added;
    }

    template <class T> T* FindComponent() const {
        for (const auto& component : components) {
            if (auto* found = As<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    // Depth first, itself first; without includeInactive, inactive objects and their subtrees
    // are skipped.
    template <class T> T* FindComponentBelow(bool includeInactive = false) const {
        if (!includeInactive && !activeInTree) {
            return nullptr;
        }
        if (T* own = FindComponent<T>()) {
            return own;
        }
        for (const auto& child : children) {
            if (T* found = child->FindComponentBelow<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T> std::vector<T*> FindComponentsBelow(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Itself, then the nearest ancestor that has one.
    template <class T> T* FindComponentAbove(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent) {
            if (includeInactive || o->activeInTree) {
                if (T* found = o->FindComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return components.size(); }

    // Destroys the object and its subtree in this frame's destroy step. Until then it stays
    // fully usable; afterwards every reference to it or its components reads as none.
    void Destroy();
    bool IsDestroying() const { return destroying; }

    Scene& OwnerScene() const { return *scene; }
    Engine& OwnerEngine() const { return *engine; }

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    SceneObject(Engine& engine, Scene& scene, std::string name);

    void AttachMade(std::unique_ptr<Component> component, const ComponentType& type);
    // The component as a T, or null. Whether a component type is a T is asked of dynamic_cast
    // once per type and remembered: a walk over thousands of objects then costs a look-up per
    // component that is not a T instead of a failed cast.
    template <class T> static T* As(Component* component) {
        const ComponentType* type = component->type;
        if (type == nullptr) {
            return dynamic_cast<T*>(component);
        }
        static std::unordered_map<const ComponentType*, bool> isT;
        const auto [known, added] = isT.try_emplace(type, false);
        if (added) {
            known->second = dynamic_cast<T*>(component) != nullptr;
        }
        return known->second ? dynamic_cast<T*>(component) : nullptr;
    }
    template <class T> void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* c = As<T>(component.get())) {
                found.push_back(c);
            }
        }
    }
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInTree) {
            return;
        }
        CollectOwn(found);
        for (const auto& child : children) {
            child->CollectInChildren(found, includeInactive);
        }
    }
    // Recomputes activeInTree below a changed flag or parent, running the hooks.
    void RefreshActive();
    void UpdateActiveFlags(bool parentActive, std::vector<Component*>& changed);
    // Takes the object out of its parent's or scene's list; the caller re-homes it.
    std::unique_ptr<SceneObject> Unlink();
    void MoveToScene(Scene& target);

    Engine* engine;
    Scene* scene;
    std::string name;
    std::string tag = "";
    bool activeFlag = true;
    bool activeInTree = true;
    bool destroying = false;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale = Vec3::One();
};

} // namespace platform

// A callback with no arguments and no result, as the scene behaviours hand each other: a method
// of a component (its target), or none. The target is held weakly, so a callback is never called
// once its target is gone, and it follows copies of a scene (a target inside the copied subtree
// becomes its copy).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <type_traits>

class SceneCallback {
public:
    // None.
    SceneCallback() = default;
    SceneCallback(std::nullptr_t) {}
    template <class T>
    requires std::is_base_of_v<platform::Component, T> SceneCallback(T& target, void (T::*method)())
        : target(static_cast<platform::Component&>(target)),
          call([method](platform::Component& c) { (static_cast<T&>(c).*method)(); }) {}

    // Set, and its target still there.
    explicit operator bool() const { return target.Get() != nullptr && call != nullptr; }
    // Calls the method; does nothing for none or a target that is gone.
    void operator()() const {
        if (platform::Component* component = target.Get(); component && call) {
            call(*component);
        }
    }

private:
    platform::Ref<platform::Component> target;
    std::function<void(platform::Component&)> call;
};

// The methods animation clips may call by name. A component type registers each such method
// once (AnimationEvents::Register<MonkeyScript>("MonkeySoundCallback",
// &MonkeyScript::MonkeySoundCallback)); an animator's event then calls it on every component of
// the animated object that has it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class Component;
class SceneObject;

class AnimationEvents {
public:
    // Registering the same type and name again replaces the method.
    template <class T> static void Register(std::string name, void (T::*method)()) {
        Add(
            std::move(name), std::type_index(typeid(T)),
            [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
            [method](Component& component) { (dynamic_cast<T&>(component).*method)(); });
    }

    // Calls the method named `name` on each component of `object` that has one (derived types
    // included), in component order, each as its own error boundary. False (and one error line)
    // when none has it.
    static bool Send(SceneObject& object, std::string_view name);

    static bool IsRegistered(std::string_view name);
    // Forgets every registration (for tests).
    static void Clear();

private:
    static void Add(std::string name, std::type_index type, std::function<bool(Component&)> applies,
                    std::function<void(Component&)> call);
};

} // namespace platform

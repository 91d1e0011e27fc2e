// The process-wide registry of services, each looked up by the interface it implements (web
// requests, preferences, device, screen reader, speech, tracker, ...). The program or the test
// app chooses the implementations at start.
#pragma once

#include "platform/core/TypeName.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace platform {

class Services {
public:
    // Replaces any service already set for T; an empty pointer removes it.
    template <class T> static void Set(std::shared_ptr<T> service) {
        if (service) {
            Registry()[std::type_index(typeid(T))] = std::move(service);
        } else {
            Registry().erase(std::type_index(typeid(T)));
        }
    }

    // Throws std::runtime_error naming T when no service is set for it.
    template <class T> static T& Get() {
        if (T* service = TryGet<T>()) {
            return *service;
        }
        throw std::runtime_error("no service set for " + TypeNameOf<T>());
    }

    template <class T> static T* TryGet() {
        auto it = Registry().find(std::type_index(typeid(T)));
        return it == Registry().end() ? nullptr : static_cast<T*>(it->second.get());
    }

    template <class T> static bool Has() { return TryGet<T>() != nullptr; }

    static void Clear();

private:
    static std::map<std::type_index, std::shared_ptr<void>>& Registry();
};

} // namespace platform

/*
 * Keeps a process-wide table from method names to the component types that offer them, and calls
 * those methods on an object's components. Registration stores a type test and a call per type, so
 * Send can work on plain Component references without knowing the concrete types.
 */
#include "platform/anim/AnimationEvents.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

#include <map>
#include <vector>

namespace platform {

namespace {

struct Entry {
    std::type_index type;
    std::function<bool(Component&)> applies;
    std::function<void(Component&)> call;
};

// Built on first use, so registering during static initialisation works in any order. std::less<>
// allows lookups by string_view without making a string.
std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> table;
    return table;
}

} // namespace

void AnimationEvents::Add(std::string name, std::type_index type,
                          std::function<bool(Component&)> applies,
                          std::function<void(Component&)> call) {
    std::vector<Entry>& entries = Table()[std::move(name)];
    // One entry per type under each name; otherwise registering twice would call the method twice.
    for (Entry& entry : entries) {
        if (entry.type == type) {
            entry.applies = std::move(applies);
            entry.call = std::move(call);
            return;
        }
    }
    entries.push_back(Entry{type, std::move(applies), std::move(call)});
}

bool AnimationEvents::Send(SceneObject& object, std::string_view name) {
    bool received = false;
    const auto it = Table().find(name);
    if (it != Table().end()) {
        // A copy: a method may register more.
        const std::vector<Entry> entries = it->second;
        for (Component* component : object.FindComponents<Component>()) {
            // A component can match several entries, such as a base and a derived type registered
            // under one name, and then each entry is called.
            for (const Entry& entry : entries) {
                if (!entry.applies(*component)) {
                    continue;
                }
                // Set before the call, so the result tells whether a receiver was found, not how
                // its method ended.
                received = true;
                RunGuarded("animation event " + std::string(name), [&] { entry.call(*component); });
            }
        }
    }
    if (!received) {
        LogError("animation event '" + std::string(name) + "' on " + object.Name() +
                 " has no receiver");
    }
    return received;
}

bool AnimationEvents::IsRegistered(std::string_view name) {
    return Table().contains(name);
}

void AnimationEvents::Clear() {
    Table().clear();
}

} // namespace platform

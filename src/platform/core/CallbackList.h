// A multicast list of callbacks, each with an owner. Invoke calls live subscribers in
// registration order, drops those whose owner is gone, and treats each call as its own error
// boundary. Callbacks may add or remove subscribers while the list is being invoked: removed
// ones are not called again, added ones are first called on the next Invoke.
//
// Two kinds of subscription:
//   Add(target, &T::Method)    a target subscription: calls target.Method(args...). The target
//   Add(target, function)      is the owner and is held as a Ref; `function` is a plain function
//                              or a lambda that captures nothing, called as
//                              function(target, args...).
//   Add(owner, callable)       a function subscription: calls any callable; the owner only
//                              decides how long it lasts.
//
// The copy rule. A list is copied with the component that holds it (Engine::Copy, or any copy
// of the list). The copy keeps the target subscriptions, re-pointed like every Ref: a target
// inside the copied subtree becomes its copy, one outside stays the same. Function
// subscriptions are left behind: nothing can re-point the pointers a callable holds, so a copy
// that kept one could call into the original, or into freed memory once the original is gone.
// So a copy never reaches the original, and wiring made on a template keeps working in its
// copies after the template is destroyed. Subscribing the same target with the same method (or
// function) again keeps the one subscription already there and returns its id: a component
// that wires itself in OnCreated is subscribed once in a copy, which brings that wiring along.
//
// Hence: anything that may be copied subscribes with a target. A function subscription uses
// only its owner, values and Refs, and should not be counted on to survive a copy.
#pragma once

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Owner.h"
#include "platform/core/Ref.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

template <class... Args> class CallbackList {
public:
    using Id = std::uint64_t;
    using Function = std::function<void(Args...)>;

    CallbackList() = default;
    // Keeps the target subscriptions only, with their ids (see the copy rule above).
    CallbackList(const CallbackList& other) : lastId(other.lastId) {
        for (const Entry& entry : other.entries) {
            if (entry.target && !entry.removed && entry.owner.Alive()) {
                entries.push_back(
                    Entry{entry.id, entry.owner.ForCopy(), entry.function, entry.target, false});
            }
        }
    }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(const CallbackList&) = delete;
    CallbackList& operator=(CallbackList&&) = delete;

    // Each Add returns an id for Remove; ids are never 0 and never reused by the same list (nor
    // by its copies).

    // A target subscription to a method of the target (or of one of its bases).
    template <class T, class C>
    requires std::derived_from<T, C> && std::derived_from<T, Referable>
        Id Add(T& target, void (C::*method)(Args...)) {
        if (!method) {
            throw std::invalid_argument("a callback list was given no method");
        }
        return AddTarget(target, KeyOf(method), [ref = Ref<T>(target), method](Args... args) {
            if (T* live = ref.Get()) {
                (live->*method)(args...);
            }
        });
    }

    // A target subscription to a function given the target; a lambda must capture nothing.
    template <class T>
    requires std::derived_from<T, Referable>
        Id Add(T& target, std::type_identity_t<void (*)(T&, Args...)> function) {
        if (!function) {
            throw std::invalid_argument("a callback list was given no function");
        }
        return AddTarget(target, KeyOf(function), [ref = Ref<T>(target), function](Args... args) {
            if (T* live = ref.Get()) {
                function(*live, args...);
            }
        });
    }

    // A function subscription.
    Id Add(Owner owner, Function function) {
        const Id id = ++lastId;
        entries.push_back(Entry{id, std::move(owner), std::move(function), std::nullopt, false});
        return id;
    }

    // False when no live subscriber has that id.
    bool Remove(Id id) {
        for (Entry& entry : entries) {
            if (entry.id == id && !entry.removed) {
                entry.removed = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveOwner(const Owner& owner) {
        for (Entry& entry : entries) {
            if (entry.owner == owner) {
                entry.removed = true;
            }
        }
        Compact();
    }

    void Clear() {
        for (Entry& entry : entries) {
            entry.removed = true;
        }
        Compact();
    }

    // Subscribers that would be called now.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                      [](const Entry& e) { return IsLive(e); }));
    }

    void Invoke(Args... args) {
        ++invokeDepth;
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries[i].removed) {
                continue;
            }
            if (!entries[i].owner.Alive()) {
                entries[i].removed = true;
                continue;
            }
            // A copy: the callback may add subscribers, which can move the entries.
            Function function = entries[i].function;
            RunGuarded("callback", [&] { function(args...); });
        }
        --invokeDepth;
        Compact();
    }

private:
    // What a target subscription calls, compared by value: the type of the method or function
    // pointer and its bytes (equal pointers have equal bytes on the ABIs we build for).
    struct TargetKey {
        const std::type_info* type = nullptr;
        std::array<unsigned char, 4 * sizeof(void*)> bytes{};
        bool operator==(const TargetKey& other) const {
            return *type == *other.type && bytes == other.bytes;
        }
    };

    struct Entry {
        Id id;
        Owner owner;
        Function function;
        // Set for target subscriptions, the ones that follow copies.
        std::optional<TargetKey> target;
        bool removed;
    };

    template <class Pointer> static TargetKey KeyOf(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(TargetKey::bytes));
        TargetKey key;
        key.type = &typeid(Pointer);
        std::memcpy(key.bytes.data(), &pointer, sizeof(Pointer));
        return key;
    }

    static bool IsLive(const Entry& entry) { return !entry.removed && entry.owner.Alive(); }

    Id AddTarget(const Referable& target, const TargetKey& key, Function function) {
        Owner owner(target);
        for (const Entry& entry : entries) {
            if (IsLive(entry) && entry.target && *entry.target == key && entry.owner == owner) {
                return entry.id;
            }
        }
        const Id id = ++lastId;
        entries.push_back(Entry{id, std::move(owner), std::move(function), key, false});
        return id;
    }

    // Entries are only erased outside Invoke, so indexes stay valid while it runs.
    void Compact() {
        if (invokeDepth == 0) {
            std::erase_if(entries, [](const Entry& e) { return !IsLive(e); });
        }
    }

    std::vector<Entry> entries;
    Id lastId = 0;
    int invokeDepth = 0;
};

} // namespace platform

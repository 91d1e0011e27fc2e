// A multicast list of callbacks, each with an owner. Invoke calls live subscribers in
// registration order, drops those whose owner is gone, and treats each call as its own error
// boundary. Callbacks may add or remove subscribers while the list is being invoked: removed
// ones are not called again, added ones are first called on the next Invoke.
#pragma once

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Owner.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

template <class... Args> class CallbackList {
public:
    using Id = std::uint64_t;
    using Function = std::function<void(Args...)>;

    // Returns an id for Remove; ids are never 0 and never reused by the same list.
    Id Add(Owner owner, Function function) {
        const Id id = ++lastId;
        entries.push_back(Entry{id, std::move(owner), std::move(function), false});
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
        return static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(),
                          [](const Entry& e) { return !e.removed && e.owner.Alive(); }));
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
    struct Entry {
        Id id;
        Owner owner;
        Function function;
        bool removed;
    };

    // Entries are only erased outside Invoke, so indexes stay valid while it runs.
    void Compact() {
        if (invokeDepth == 0) {
            std::erase_if(entries, [](const Entry& e) { return e.removed || !e.owner.Alive(); });
        }
    }

    std::vector<Entry> entries;
    Id lastId = 0;
    int invokeDepth = 0;
};

} // namespace platform

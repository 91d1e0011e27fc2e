// Who a subscription belongs to: a scene object or component (held weakly, so the subscription
// lapses when the owner is destroyed) or explicitly nobody (process-wide subscribers).
#pragma once

#include "platform/core/Ref.h"

#include <memory>

namespace platform {

struct NoOwner {};
inline constexpr NoOwner noOwner{};

class Owner {
public:
    Owner(NoOwner) {}
    Owner(const Referable& target) : anchor(target.Anchor()) {}
    Owner(const Referable* target) : anchor(target ? target->Anchor() : nullptr) {
        dead = target == nullptr;
    }
    template <class T> Owner(const Ref<T>& ref) : anchor(ref.anchor) {
        dead = !ref.anchor || !ref.anchor->target;
    }

    // Nobody, or an owner that still exists.
    bool Alive() const { return !dead && (!anchor || anchor->target != nullptr); }
    bool IsNobody() const { return !dead && !anchor; }
    // The same owner, or its copy when a subtree is being copied and the owner lies inside it
    // (see Ref.h). Only callback lists use it, for the subscriptions that follow copies.
    Owner ForCopy() const {
        Owner copy = *this;
        copy.anchor = detail::RemapAnchorForCopy(anchor);
        return copy;
    }
    bool operator==(const Owner& other) const {
        return dead == other.dead && anchor == other.anchor;
    }

private:
    std::shared_ptr<RefAnchor> anchor;
    // Given a target that was already gone (or null): never alive.
    bool dead = false;
};

} // namespace platform

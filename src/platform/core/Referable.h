// The base of everything a weak reference can point at (scene objects and components): it owns
// the small shared anchor that references hold, and clears it when the target goes away.
#pragma once

#include <memory>

namespace platform {

class Referable;

// Shared between a target and every reference to it; `target` becomes null when it is destroyed.
struct RefAnchor {
    Referable* target = nullptr;
};

class Referable {
public:
    Referable() = default;
    // A copy is a new target: it gets its own anchor, never the original's.
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { ReleaseAnchor(); }

    // The anchor, made on first use so that targets nobody refers to pay nothing.
    const std::shared_ptr<RefAnchor>& Anchor() const;
    bool HasAnchor() const { return anchor != nullptr; }

protected:
    // Makes every reference read as none from now on. The engine calls it before freeing.
    void ReleaseAnchor();

private:
    friend class Engine;
    // Used when copying a subtree: the copy takes an anchor prepared before it existed.
    void AdoptAnchor(std::shared_ptr<RefAnchor> prepared);

    mutable std::shared_ptr<RefAnchor> anchor;
};

} // namespace platform

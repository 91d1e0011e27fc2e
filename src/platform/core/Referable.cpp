/*
 * Creates and clears the anchors behind weak references, and swaps them for prepared ones while a
 * remap scope is open on the current thread.
 */
#include "platform/core/Referable.h"

#include "platform/core/AnchorRemap.h"

namespace platform {
namespace {

thread_local const detail::AnchorMap* activeRemap = nullptr;

} // namespace

const std::shared_ptr<RefAnchor>& Referable::Anchor() const {
    if (!anchor) {
        anchor = std::make_shared<RefAnchor>();
        anchor->target = const_cast<Referable*>(this);
    }
    return anchor;
}

void Referable::ReleaseAnchor() {
    if (anchor) {
        anchor->target = nullptr;
        anchor.reset();
    }
}

void Referable::AdoptAnchor(std::shared_ptr<RefAnchor> prepared) {
    // References taken through the old anchor read as none afterwards; those already holding the
    // prepared one now reach this object. It must not be null.
    ReleaseAnchor();
    anchor = std::move(prepared);
    anchor->target = this;
}

namespace detail {

// Only the map's address is kept, so the map must outlive the scope. Scopes nest: the destructor
// restores the outer map.
AnchorRemapScope::AnchorRemapScope(const AnchorMap& map) : previous(activeRemap) {
    activeRemap = &map;
}

AnchorRemapScope::~AnchorRemapScope() {
    activeRemap = previous;
}

std::shared_ptr<RefAnchor> RemapAnchorForCopy(const std::shared_ptr<RefAnchor>& anchor) {
    if (activeRemap && anchor) {
        if (auto it = activeRemap->find(anchor.get()); it != activeRemap->end()) {
            return it->second;
        }
    }
    return anchor;
}

} // namespace detail
} // namespace platform

// While a subtree is copied, maps each anchor of the original subtree to the anchor prepared for
// its copy, so that references copied with the components follow the copy (see Ref.h).
#pragma once

#include "platform/core/Referable.h"

#include <memory>
#include <unordered_map>

namespace platform::detail {

using AnchorMap = std::unordered_map<const RefAnchor*, std::shared_ptr<RefAnchor>>;

// Installs a map for the lifetime of the scope; scopes nest.
class AnchorRemapScope {
public:
    explicit AnchorRemapScope(const AnchorMap& map);
    ~AnchorRemapScope();
    AnchorRemapScope(const AnchorRemapScope&) = delete;
    AnchorRemapScope& operator=(const AnchorRemapScope&) = delete;

private:
    const AnchorMap* previous;
};

} // namespace platform::detail

/*
 * Defined out of line because TypeName() needs the full Component, which the header only
 * forward-declares.
 */
#include "platform/core/Require.h"

#include "platform/core/Component.h"

namespace platform {

void ThrowFieldNotSet(const Component& owner, std::string_view field) {
    throw MissingField(owner.TypeName() + ": " + std::string(field) + " not set");
}

} // namespace platform

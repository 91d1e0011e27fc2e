// The required-field check: an editor-set reference, or a part looked up at run time, that the
// code cannot go on without. A missing one throws MissingField naming it, which ends the running
// step with one error line (or is caught by code that has a way out).
#pragma once

#include "platform/core/Ref.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Component;

struct MissingField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws MissingField("<owner's type>: <field> not set").
[[noreturn]] void ThrowFieldNotSet(const Component& owner, std::string_view field);

// The target of `owner`'s reference `field`, named `name`; a reference never set or whose target
// is gone is missing.
template <class T> T& Require(const Ref<T>& field, const Component& owner, std::string_view name) {
    T* target = field.Get();
    if (target == nullptr) {
        ThrowFieldNotSet(owner, name);
    }
    return *target;
}

// A part found at run time (a component, a child); `what` says which for the error.
template <class T> T& Require(T* found, std::string_view what) {
    if (found == nullptr) {
        throw MissingField(std::string(what));
    }
    return *found;
}

} // namespace platform

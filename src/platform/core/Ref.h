// Weak references to scene objects and components: a destroyed target reads as none, so a held
// reference never dangles. While a subtree is being copied (Engine::Copy), every reference
// the copy constructor of a component copies (plain fields, containers, nested structs, lambda
// captures) is re-pointed at the copy of its target when that target is inside the subtree.
// Only references behind a shared pointer, which a copy shares rather than copies, stay as they
// were. Raw pointers and references are never re-pointed; callback lists keep only the
// subscriptions that hold their target as a Ref (the copy rule in CallbackList.h).
#pragma once

#include "platform/core/Referable.h"

#include <memory>
#include <type_traits>

namespace platform {

namespace detail {
// Maps an anchor of the original subtree to the anchor prepared for its copy; returns the anchor
// unchanged when no copy is in progress or the target lies outside the copied subtree.
std::shared_ptr<RefAnchor> RemapAnchorForCopy(const std::shared_ptr<RefAnchor>& anchor);
} // namespace detail

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor(target ? target->Anchor() : nullptr) {}
    Ref(T& target) : anchor(target.Anchor()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
        : anchor(detail::RemapAnchorForCopy(other.anchor)) {}

    Ref(const Ref& other) : anchor(detail::RemapAnchorForCopy(other.anchor)) {}
    Ref(Ref&& other) noexcept = default;
    Ref& operator=(const Ref& other) {
        anchor = detail::RemapAnchorForCopy(other.anchor);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept = default;

    // Null once the target is destroyed.
    T* Get() const { return anchor ? static_cast<T*>(anchor->target) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Same target, or both none (a destroyed target counts as none).
    template <class U> bool operator==(const Ref<U>& other) const {
        return static_cast<const Referable*>(Get()) == static_cast<const Referable*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset() { anchor.reset(); }
    // True when this reference was set at some point and its target is gone.
    bool IsDangling() const { return anchor && !anchor->target; }

private:
    template <class U> friend class Ref;
    friend class Owner;
    std::shared_ptr<RefAnchor> anchor;
};

template <class T> Ref(T*) -> Ref<T>;
template <class T> Ref(T&) -> Ref<T>;

} // namespace platform

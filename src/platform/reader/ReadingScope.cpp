/*
 * Numbers each showing of a scope from one process-wide counter and picks the enabled scope with
 * the highest number.
 */
#include "platform/reader/ReadingScope.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {

std::uint64_t& LastShown() {
    static std::uint64_t last = 0;
    return last;
}

bool AtOrBelow(const SceneObject& object, const SceneObject& top) {
    return &object == &top || object.IsDescendantOf(top);
}

} // namespace

void ReadingScope::OnEnabled() {
    // Showing A, then B, then A again gives 1, 2 and 3: A now leads, and hiding it hands the order
    // back to B, whose 2 still stands.
    shownOrder = ++LastShown();
}

bool ReadingScope::Holds(const SceneObject& object) const {
    if (AtOrBelow(object, Object())) {
        return true;
    }
    for (const Ref<SceneObject>& also : alsoReadable) {
        // An entry that is unset or whose object is gone is skipped.
        if (const SceneObject* top = also.Get(); top != nullptr && AtOrBelow(object, *top)) {
            return true;
        }
    }
    return false;
}

ReadingScope* CurrentReadingScope() {
    if (!Engine::Exists()) {
        return nullptr;
    }
    ReadingScope* latest = nullptr;
    for (ReadingScope* scope : Engine::Current().FindComponentsInScene<ReadingScope>()) {
        if (scope->IsEnabledInTree() && !scope->IsDestroying() &&
            (latest == nullptr || scope->ShownOrder() > latest->ShownOrder())) {
            latest = scope;
        }
    }
    return latest;
}

} // namespace platform

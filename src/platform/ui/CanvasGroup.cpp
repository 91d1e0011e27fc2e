/*
 * Combines the enabled canvas groups from an object up to the top of its tree: alphas multiply, so
 * 0.5 inside 0.5 gives 0.25, and a permission holds only if no group denies it. Without groups the
 * results are 1 and true.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace platform {

namespace {

// Starts at the object itself and visits each enabled group where an object carries several.
template <class F> void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->Enabled()) {
                visit(*group);
            }
        }
    }
}

} // namespace

float GroupAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool GroupsBlockRaycasts(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object,
                 [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

} // namespace platform

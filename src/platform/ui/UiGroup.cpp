/*
 * Combines the settings of the enabled groups on an object and its ancestors by following the
 * parent links to the top. The three queries share that walk and start from a neutral value, so an
 * object without groups gets 1, true and true.
 */
#include "platform/ui/UiGroup.h"

#include "platform/core/SceneObject.h"

namespace platform {

namespace {

template <class F> void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const UiGroup* group : o->FindComponents<UiGroup>()) {
            if (group->Enabled()) {
                visit(*group);
            }
        }
    }
}

} // namespace

float GroupAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    // Nested alphas of 0.5 and 0.8 give 0.4.
    ForEachGroup(object, [&](const UiGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const UiGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool GroupsBlockPointer(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const UiGroup& group) { blocks = blocks && group.blocksPointer; });
    return blocks;
}

} // namespace platform

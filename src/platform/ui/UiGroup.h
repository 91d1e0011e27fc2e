// Settings shared by a UI subtree: an alpha that multiplies every graphic below, and whether the
// subtree takes presses and is seen by UI ray casts. Groups multiply down the hierarchy.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class SceneObject;

class UiGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;
};

// The product of the alphas of the enabled groups at and above `object`.
float GroupAlpha(const SceneObject& object);
// False when an enabled group at or above `object` is not interactable.
bool GroupsAllowInteraction(const SceneObject& object);
// False when an enabled group at or above `object` lets ray casts through.
bool GroupsBlockPointer(const SceneObject& object);

} // namespace platform

/*
 * Lets clip events set the active state of the component's own object. No other state is kept, so
 * a repeated event just sets the same value again.
 */
#include "ar_scenes/GarzaBehaviour.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/SceneObject.h"

void GarzaBehaviour::OnCreated() {
    using platform::AnimationEvents;
    AnimationEvents::Register<GarzaBehaviour>("DeactivateGarza", &GarzaBehaviour::DeactivateGarza);
    AnimationEvents::Register<GarzaBehaviour>("ActivateGarza", &GarzaBehaviour::ActivateGarza);
}

void GarzaBehaviour::OnStarted() {
    Object().SetActive(true);
}

void GarzaBehaviour::DeactivateGarza() {
    Object().SetActive(false);
}

void GarzaBehaviour::ActivateGarza() {
    Object().SetActive(true);
}

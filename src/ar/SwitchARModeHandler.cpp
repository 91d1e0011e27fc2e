/*
 * Applies art or security mode to one target, both when the mode button reports a switch and when
 * the component is enabled. HasSwitchedMode does the work for both: it swaps the objects, closes
 * what belongs to the mode being left and hides the element panel.
 */
#include "ar/SwitchARModeHandler.h"

#include "ar/ElementInfoAR.h"
#include "ar/ImageTargetController.h"
#include "ar/SwitchARMode.h"
#include "ar/TouchElement.h"
#include "ar/UVLightBehaviourHandler.h"
#include "platform/core/Require.h"

void SwitchARModeHandler::OnStarted() {
    uvLightBehaviourHandler = Object().FindComponent<UVLightBehaviourHandler>();
    imageTargetBehaviour = Object().FindComponent<ImageTargetController>();
    platform::Require(switchARMode, *this, "switchARMode")
        .hasSwitched.Add(*this, &SwitchARModeHandler::HasSwitchedMode);
    if (imageTargetBehaviour) {
        elementInfoAR = imageTargetBehaviour->elementInfoAR;
    }
}

void SwitchARModeHandler::OnEnabled() {
    // Looked up here as well as in OnStarted, so that HasSwitchedMode has it even if enabling
    // comes first.
    uvLightBehaviourHandler = Object().FindComponent<UVLightBehaviourHandler>();
    HasSwitchedMode(platform::Require(switchARMode, *this, "switchARMode").IsArt());
}

void SwitchARModeHandler::HasSwitchedMode(bool isArt) {
    if (platform::SceneObject* scene = art.Get()) {
        scene->SetActive(isArt);
    }
    if (platform::SceneObject* features = element.Get()) {
        features->SetActive(!isArt);
    }
    if (platform::SceneObject* plane = banknote.Get()) {
        for (platform::Component* component : plane->FindComponents<platform::Component>()) {
            if (component->TypeName() == banknoteScrollType) {
                component->SetEnabled(isArt);
            }
        }
    }
    ImageTargetController& target =
        platform::Require(Object().FindComponent<ImageTargetController>(),
                          "ImageTargetController on " + Object().Name());
    // Art mode closes an open feature and withdraws the ultraviolet button. Disable() also reports
    // the lamp as off, and the ultraviolet handler then decides from IsArt() whether to show the
    // features; they stay hidden because the button changes its mode before it notifies.
    if (isArt) {
        platform::Require(target.touchElement, target, "touchElement").Stop();
        platform::Require(uvLightBehaviourHandler, *this, "uvLightBehaviourHandler").Disable();
    } else if (target.isActive && !target.isObverse) {
        platform::Require(uvLightBehaviourHandler, *this, "uvLightBehaviourHandler").Enable();
    }
    // Empty until OnStarted has run, in which case the panel is left alone.
    if (ElementInfoAR* info = elementInfoAR.Get()) {
        info->HideElementInfo();
    }
}

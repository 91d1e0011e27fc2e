/*
 * Swaps a target's features and its ultraviolet layer whenever the lamp button reports a state.
 * Enable and Disable only pass the request to that button, whose report then comes back through
 * HasTurnOnOff. The mode handler beside it supplies the current mode.
 */
#include "ar/UVLightBehaviourHandler.h"

#include "ar/SwitchARMode.h"
#include "ar/SwitchARModeHandler.h"
#include "ar/UVLightBehaviour.h"
#include "platform/core/Require.h"

namespace {

void Show(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

} // namespace

void UVLightBehaviourHandler::OnStarted() {
    switchARModeHandler = Object().FindComponent<SwitchARModeHandler>();
    // Taken by position, so the order of the target's children matters.
    goElements = &Object().Child(1);
    platform::Require(uvLightBehaviour, *this, "uvLightBehaviour")
        .hasTurn.Add(*this, &UVLightBehaviourHandler::HasTurnOnOff);
}

void UVLightBehaviourHandler::Enable() {
    platform::Require(uvLightBehaviour, *this, "uvLightBehaviour").Enable();
}

void UVLightBehaviourHandler::Disable() {
    platform::Require(uvLightBehaviour, *this, "uvLightBehaviour").Disable();
}

void UVLightBehaviourHandler::HasTurnOnOff(bool isOn) {
    if (isOn) {
        Show(goElements, false);
        Show(planeUV, true);
        Show(objectUV, true);
        Show(m_light, true);
        return;
    }
    const SwitchARModeHandler* mode = switchARModeHandler.Get();
    const SwitchARMode* button = mode != nullptr ? mode->switchARMode.Get() : nullptr;
    // Lamp off does not by itself bring the features back: they show only in security mode, and
    // stay hidden when the mode button cannot be reached.
    Show(goElements, button != nullptr && !button->IsArt());
    Show(planeUV, false);
    Show(objectUV, false);
    Show(m_light, false);
}

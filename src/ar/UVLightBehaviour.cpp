/*
 * Holds the lamp's state and whether its button is offered, and reports changes through hasTurn.
 */
#include "ar/UVLightBehaviour.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void UVLightBehaviour::ShowPicture() {
    if (auto* picture = Object().FindComponent<platform::Image>()) {
        picture->sprite = isOn ? onImg : offImg;
    }
}

void UVLightBehaviour::TurnOnOff() {
    isOn = !isOn;
    ShowPicture();
    hasTurn.Invoke(isOn);
}

void UVLightBehaviour::TurnOn() {
    isOn = true;
    ShowPicture();
}

void UVLightBehaviour::TurnOff() {
    isOn = false;
    ShowPicture();
    hasTurn.Invoke(false);
}

void UVLightBehaviour::Enable() {
    isEnable = true;
    Apply();
}

void UVLightBehaviour::Disable() {
    isEnable = false;
    Apply();
}

void UVLightBehaviour::Apply() {
    Object().SetActive(isEnable);
    // Listeners are told false even if the lamp was already off, which makes each ultraviolet
    // handler set its target's objects again for the current mode.
    TurnOff();
}

// The AR screen's ultraviolet button, offered on a recognised back in security mode: it turns the
// simulated ultraviolet lamp on and off, shows which, and tells each target's ultraviolet
// handler. Offering or withdrawing the button always turns the lamp off.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

class UVLightBehaviour : public platform::Component {
public:
    // Editor-set.
    platform::Sprite onImg;
    platform::Sprite offImg;
    // Told the new on/off state.
    platform::CallbackList<bool> hasTurn;
    bool isOn = false;
    // The button is offered (its object active).
    bool isEnable = false;

    // The button's click: toggles and tells.
    void TurnOnOff();
    // The picture and the flag only; nobody is told.
    void TurnOn();
    void TurnOff();
    // Offers / withdraws the button, then TurnOff().
    void Enable();
    void Disable();
    bool IsOn() const { return isOn; }
    bool IsEnable() const { return isEnable; }

private:
    void ShowPicture();
    void Apply();
};

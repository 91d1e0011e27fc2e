// The AR screen's torch button: switches the camera's flash light on and off, shows which, and
// puts the light out when the screen is left.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

class CameraSession;

class TurnOnOffLight : public platform::Component {
public:
    // The torch is on.
    bool active = false;
    // Editor-set: gives access to the camera.
    platform::Ref<CameraSession> aRSession;
    platform::Sprite onFlash;
    platform::Sprite offFlash;

    // The button starts as off, whatever the device's torch does.
    void OnStarted() override;
    // Leaving the screen puts the torch out.
    void OnDestroyed() override;

    // The button's click.
    void TurnOnOff();

private:
    void SetTorch(bool on);
};

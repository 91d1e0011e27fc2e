/*
 * Sends both the click and the destruction through SetTorch, which sets the camera's torch, the
 * flag and the picture together.
 */
#include "ar/TurnOnOffLight.h"

#include "ar/CameraSession.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void TurnOnOffLight::OnStarted() {
    active = false;
}

void TurnOnOffLight::OnDestroyed() {
    SetTorch(false);
}

void TurnOnOffLight::TurnOnOff() {
    SetTorch(!active);
}

void TurnOnOffLight::SetTorch(bool on) {
    // Without a session the flag and the picture still change.
    if (CameraSession* session = aRSession.Get()) {
        session->SetTorch(on);
    }
    active = on;
    if (auto* picture = Object().FindComponentBelow<platform::Image>(true)) {
        picture->sprite = on ? onFlash : offFlash;
    }
}

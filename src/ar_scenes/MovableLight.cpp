/*
 * Writes its own stored position to the object every frame, overriding other changes to the local
 * position.
 */
#include "ar_scenes/MovableLight.h"

#include "platform/core/SceneObject.h"

void MovableLight::Init() {
    Object().SetLocalPosition(posInicial);
    actualPosition = Object().LocalPosition();
}

void MovableLight::OnStarted() {
    Init();
}

void MovableLight::OnFrame() {
    // Tested before the step, so the object ends slightly below the limit.
    if (Object().LocalPosition().y >= posFinal.y) {
        actualPosition.y -= speed;
    }
    Object().SetLocalPosition(actualPosition);
}

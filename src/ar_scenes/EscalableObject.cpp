#include "ar_scenes/EscalableObject.h"

#include "platform/core/SceneObject.h"

void EscalableObject::Init() {
    Object().SetLocalScale(escInicial);
    actualScale = Object().LocalScale();
}

void EscalableObject::OnStarted() {
    Init();
}

void EscalableObject::OnFrame() {
    // Tested before the step: the last value written is the first one past the limit.
    if (Object().LocalScale().y <= escFinal.y) {
        actualScale.y += speed;
    }
    Object().SetLocalScale(actualScale);
}

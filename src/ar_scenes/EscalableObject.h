// Grows its object along Y by a fixed step every rendered frame (not scaled by the frame time)
// until the Y scale passes `escFinal.y`; Init() puts it back to `escInicial` and grows it again.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

class EscalableObject : public platform::Component {
public:
    platform::Vec3 escInicial;
    // Only Y is read.
    platform::Vec3 escFinal;
    float speed = 0.000015f;

    // Local scale back to escInicial.
    void Init();

    void OnStarted() override;
    void OnFrame() override;

private:
    platform::Vec3 actualScale;
};

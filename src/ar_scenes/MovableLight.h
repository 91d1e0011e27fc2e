// Sinks its object along Y by a fixed step every rendered frame (not scaled by the frame time)
// until its Y position is below `posFinal.y`; Init() puts it back at `posInicial` and sinks it
// again.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

class MovableLight : public platform::Component {
public:
    platform::Vec3 posInicial;
    // Only Y is read.
    platform::Vec3 posFinal;
    float speed = 0.000015f;

    // Local position back to posInicial.
    void Init();

    void OnStarted() override;
    void OnFrame() override;

private:
    platform::Vec3 actualPosition;
};

// The city scene's growing part and its pulsing light: the light ramps between its bounds one
// step per rendered frame from the first frame; 9 s after the scene is shown the volcano is told
// to grow and this object swells on all axes and moves towards -Z by fixed steps per rendered
// frame until its limits. Hidden, light, object and volcano go back to their start.
#pragma once

#include "ar_scenes/VolcanMovableEscalable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/math/Vec3.h"
#include "platform/scene3d/Light.h"

class CiudadMovableEscalable : public platform::Component {
public:
    platform::Vec3 escInicial;
    // Only Y is read.
    platform::Vec3 escFinal;
    platform::Vec3 posInicial;
    // Only Z is read.
    platform::Vec3 posFinal;
    float minIntensity = 0.0f;
    // Also the light's start value.
    float maxIntensity = 1.0f;
    float speed = 0.0f;
    float speedPos = 0.0f;
    float speedLuz = 0.0f;
    platform::Ref<VolcanMovableEscalable> volcan;
    platform::Ref<platform::Light> luz;

    // Scale, position and light back to the start.
    void Init();

    void OnStarted() override;
    // Shows the small volcano and starts the 9 s wait.
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    platform::Sequence WaitForTheCity();
    void PulseLight();
    void Grow();

    bool isEnabled = false;
    bool decremento = true;
    float actualIntensity = 0.0f;
    platform::Vec3 actualScale;
    platform::Vec3 actualPosition;
    platform::Vec3 speedVEscala;
};

// The city scene's volcano: hidden at first; shown small when the city component asks, and once
// told the city has come (`isCiudadEnabled`), swapped for the large volcano, which swells on
// all axes and moves towards -Z by fixed steps per rendered frame until its limits.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

class VolcanMovableEscalable : public platform::Component {
public:
    platform::Vec3 escInicial;
    // Only Y is read.
    platform::Vec3 escFinal;
    platform::Vec3 posInicial;
    // Only Z is read.
    platform::Vec3 posFinal;
    float speed = 0.0f;
    float speedPos = 0.0f;
    platform::Ref<platform::SceneObject> volcanGrande;
    platform::Ref<platform::SceneObject> volcanPeque;
    // Set by CiudadMovableEscalable: the volcano grows.
    bool isCiudadEnabled = false;

    // Shows the small volcano.
    void ActiveVolcan();
    // Scale and position back to the start, both volcanoes hidden.
    void Init();

    void OnStarted() override;
    void OnFrame() override;

private:
    platform::Vec3 actualScale;
    platform::Vec3 actualPosition;
    platform::Vec3 speedVEscala;
};

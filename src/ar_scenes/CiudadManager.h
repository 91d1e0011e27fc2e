// The city scene's timeline, started each time the scene is shown: at 10 s the clouds, at 12 s
// the city in place of the island, at 13 s the canals and the final element; the beam grows and
// the light sinks meanwhile by their own steps. Hidden, everything goes back to its start.
#pragma once

#include "ar_scenes/EscalableObject.h"
#include "ar_scenes/MovableLight.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

class CiudadManager : public platform::Component {
public:
    platform::Ref<EscalableObject> rayo;
    platform::Ref<MovableLight> luz;
    platform::Ref<platform::SceneObject> islote;
    platform::Ref<platform::SceneObject> ciudad;
    platform::Ref<platform::SceneObject> particleNubes;
    platform::Ref<platform::SceneObject> canales;
    platform::Ref<platform::SceneObject> tenoch;

    void OnStarted() override;
    // Starts the timeline.
    void OnEnabled() override;
    // Back to the start: island shown; clouds, city, canals and tenoch hidden.
    void OnDisabled() override;

private:
    platform::Sequence Timeline();
};

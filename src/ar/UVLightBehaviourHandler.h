// A target's ultraviolet handler: while the simulated lamp is on, hides the target's touchable
// features and shows its ultraviolet layer (the plane with the note's ultraviolet look, and an
// extra object and a light when set); while it is off, the other way round.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class SwitchARModeHandler;
class UVLightBehaviour;

class UVLightBehaviourHandler : public platform::Component {
public:
    // Editor-set; objectUV and m_light may be none.
    platform::Ref<UVLightBehaviour> uvLightBehaviour;
    platform::Ref<platform::SceneObject> planeUV;
    platform::Ref<platform::SceneObject> objectUV;
    platform::Ref<platform::SceneObject> m_light;
    // When the component starts: the target's child 1, and the mode handler beside it.
    platform::Ref<platform::SceneObject> goElements;
    platform::Ref<SwitchARModeHandler> switchARModeHandler;

    // Finds the features and the mode handler and listens to the ultraviolet button.
    void OnStarted() override;

    // Offers / withdraws the shared ultraviolet button.
    void Enable();
    void Disable();
    // The button's notification.
    void HasTurnOnOff(bool isOn);
};

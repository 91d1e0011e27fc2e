// The mangrove scene: the heron is there at every showing, even if its clip switched it off
// during the previous one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ManglarBehaviour : public platform::Component {
public:
    platform::Ref<platform::SceneObject> garza;

    // Activates the heron.
    void OnEnabled() override;
};

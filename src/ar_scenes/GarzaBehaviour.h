// The mangrove's heron, switched off and on by its own clip (it leaves the scene by switching
// itself off). Animation events: "DeactivateGarza", "ActivateGarza".
#pragma once

#include "platform/core/Component.h"

class GarzaBehaviour : public platform::Component {
public:
    // Animation events.
    void DeactivateGarza();
    void ActivateGarza();

    // Makes the animation events known.
    void OnCreated() override;
    // Its object active.
    void OnStarted() override;
};

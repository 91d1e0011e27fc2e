// Shows its scene object only for banknotes that have an augmented-reality scene.
#pragma once

#include "platform/core/Component.h"

class hasRA : public platform::Component {
public:
    // Active when the active bill has an AR scene, inactive otherwise; unchanged with no bill.
    void OnStarted() override;
};

// The padlock hovering over a touchable feature: it bobs up and down about where it was placed,
// and shows its locked look (child 1) or its open look (child 2).
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

class PadlockAnimation : public platform::Component {
public:
    // Set when the component starts from the local position; only Y changes.
    platform::Vec3 position;
    float hoverHeight = 0.0f;
    float hoverRange = 0.0f;

    // Takes the hover from the local position: around its Y, by a fifth of it.
    void OnStarted() override;
    // Y = hoverHeight + cos(2 t) x hoverRange, over whatever else set the local position.
    void OnFrame() override;

    // Shows the locked look (true) or the open one (false).
    void SwitchLocked(bool isLocked);
    bool IsLocked() const { return isLocked; }

private:
    bool isLocked = true;
};

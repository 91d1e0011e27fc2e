// Turns the viewed note over: half a turn about its own vertical axis, fast at first and slowing
// towards the end, with the flip and UV buttons locked while it turns.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"

namespace platform {
class Button;
}

class BilleteInfo;
class BilleteManager;

class RotateObject : public platform::Component {
public:
    // Editor-set.
    float duration = 0.6f;
    platform::Ref<platform::Button> flipButton;
    platform::Ref<platform::Button> showUVButton;
    // While it is open (sliding in included) the note stays on the side its text is about.
    platform::Ref<BilleteInfo> infoPanel;

    bool showingFront = true;
    platform::Ref<BilleteManager> billeteManager;

    // The flip button's click; ignored while the information panel is open.
    void CanRotate();

private:
    platform::Sequence Turn(platform::Quat target);
    // Each side shows only while it faces the viewer: both sides stay active during the turn,
    // and the one turned away must not be drawn over the one in front.
    void ShowFacingSides(bool turning);
};

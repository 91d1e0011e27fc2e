// Places the viewer's flip button beside the note: its left edge 20 units right of the note's
// right edge (the note is centred on the button's anchors), 120 units wide.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiRect;
}

class FlipButtonPosition : public platform::Component {
public:
    platform::Ref<platform::UiRect> rect;
    float width = 0.0f;

    void OnStarted() override;
};

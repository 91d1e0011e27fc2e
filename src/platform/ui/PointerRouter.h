// The UI's input step: each frame it takes the frame's touches, finds what UI lies under each,
// and turns a press and a release over the same interactable button into a click. One per scene
// is enough (when there are more, only the current one routes); it reads the frame's input from
// the Input service and does nothing without one.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

#include <span>
#include <vector>

namespace platform {

class Button;
struct Touch;

class PointerRouter : public Component {
public:
    void OnFrame() override;
    void OnDisabled() override;

    // Routes the given touches; OnFrame calls it with the frame's input.
    void ProcessTouches(std::span<const Touch> touches);

    // Whether any of this frame's touches is over a UI ray cast target (asked now, so it holds
    // for steps that run before the event system's).
    static bool PointerHitsUi();
    // Whether this frame's touch of `finger` is over a UI ray cast target.
    static bool PointerHitsUi(int finger);

    // The first active event system of the loaded scenes, or null.
    static PointerRouter* Current();

private:
    struct Press {
        int finger;
        Ref<Button> button;
    };
    std::vector<Press> presses;
};

// The button that takes a press at the screen point: the nearest button at or above the front
// UI hit. A front hit without a button above it takes the press itself, so nothing behind it is
// pressed.
Button* ButtonUnder(Vec2 screenPoint);

} // namespace platform

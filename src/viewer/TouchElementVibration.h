// Vibrates the device while a finger drags over the UI of its canvas and the active element is
// one explored by dragging (type 3), and removes the swipe hint at the first drag. Off while the
// screen reader is on, since touches then belong to the reader's gestures.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ArrowSwipe;

// The element type explored by dragging a finger over its picture.
inline constexpr int dragExploredElementType = 3;

class TouchElementVibration : public platform::Component {
public:
    // Editor-set; may be none.
    platform::Ref<ArrowSwipe> arrowSwipe;
    bool isAccesibilityEnabled = false;

    void OnStarted() override;
    void OnFrame() override;
};

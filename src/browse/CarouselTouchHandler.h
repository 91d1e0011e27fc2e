// Taps on the swipe carousel's items (not the header's touch handler): a tap on the centred item
// opens it, a tap on another item scrolls it to the centre.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Trevlin {

class SwipeHandler;

class CarouselTouchHandler : public platform::Component {
public:
    bool handleTouches = true;
    // A tap on an item that is not centred only scrolls to it.
    bool requireMenuItemToBeCentredForSelectiion = true;
    platform::Ref<SwipeHandler> _swipeHandler;

    void OnStarted() override;
    // Late, so that the swipe handler has seen this frame's touch first.
    void OnLateFrame() override;
};

} // namespace Trevlin

// The swipe hint over a lifted feature explored by dragging: a flip-book of hint pictures on its
// renderer, shown while the active element is of type 3, until the first drag over the picture.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

#include <vector>

class ArrowSwipeAR : public platform::Component {
public:
    // Editor-set.
    std::vector<platform::Sprite> images;
    static constexpr float fps = 30.0f;

    // For an active element of type 3: the first picture and the flip-book; otherwise hides
    // itself. Either way it listens to the drag vibration of "TouchesElementHandler".
    void OnEnabled() override;
    // Stops the flip-book and hides the hint.
    void Stop();

private:
    platform::Sequence FlipBook();
    void Show(std::size_t index);
};

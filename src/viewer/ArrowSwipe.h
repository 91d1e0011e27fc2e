// The element panel's swipe hint: a flip-book of pictures shown on its own UI picture while it is
// enabled, until the first drag stops it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

#include <vector>

class ArrowSwipe : public platform::Component {
public:
    // Editor-set.
    std::vector<platform::Sprite> images;
    static constexpr float fps = 30.0f;

    // Shows the first picture and starts the flip-book.
    void OnEnabled() override;
    // Stops the flip-book and hides the hint.
    void StopAnimation();

private:
    platform::Sequence Animate();
    void ShowImage(std::size_t index);
};

// Draws the carousel's items from the outside in: the world has no depth buffer and items side
// by side share one depth, so each item's material gets a render queue that puts the items
// further from the centre of the screen first and the centred one last. Sits on the carousel's
// object; each item is expected to have a material of its own.
#pragma once

#include "platform/core/Component.h"

class CarouselDrawOrder : public platform::Component {
public:
    // Late, after the carousel has laid its items out for this frame.
    void OnLateFrame() override;
};

// The render queue of an item drawn at world X `worldX`.
int CarouselRenderQueue(float worldX);

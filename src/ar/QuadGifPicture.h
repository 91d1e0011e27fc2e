// Shows what a GIF player plays on a 3D quad: each frame, the frame the player shows (on its
// raw image, which no canvas draws) becomes the main texture of the quad on the same object.
#pragma once

#include "platform/core/Component.h"

class QuadGifPicture : public platform::Component {
public:
    void OnLateFrame() override;
};

// Fits the shadow projector it sits on to the element picture it hangs under: the projector's
// aspect ratio follows the picture's X and Z scale, and its field of view the picture's depth
// times the feature's display factor.
#pragma once

#include "platform/core/Component.h"

class ElementImageShadowBehaviour : public platform::Component {
public:
    // How the field of view grows with the picture's depth and display factor.
    static constexpr float depthToFieldOfView = 14.5f;

    void OnStarted() override;
};

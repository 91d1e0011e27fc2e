// Scrolls the main texture of its object's renderer along X by `scrollSpeed` texture units per
// second of frame time; disabled, the texture shows unscrolled, and enabled again it goes on
// from where the scroll had got to.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scene3d/SurfaceRenderer.h"

class TextureOffset : public platform::Component {
public:
    float scrollSpeed = 0.0f;

    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    platform::Ref<platform::SurfaceRenderer> rend;
    // Never reset.
    float offset = 0.0f;
};

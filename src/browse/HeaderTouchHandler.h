// The header's touch routing (not the carousel's tap handler): a touch that begins outside the
// header's panels closes them. Touch only; off while the screen reader is on.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRouter.h"

class HeaderManager;

// The pointer event a touch makes: where it is on the screen.
struct PointerEventData {
    platform::Vec2 position;
};

class HeaderTouchHandler : public platform::Component {
public:
    // Editor-set.
    platform::Ref<HeaderManager> headerManager;
    // The canvas whose graphics are cast against; the whole UI when none.
    platform::Ref<platform::Canvas> m_Raycaster;
    PointerEventData m_PointerEventData;
    platform::Ref<platform::PointerRouter> m_PointerRouter;

    void OnStarted() override;
    void OnFrame() override;
};

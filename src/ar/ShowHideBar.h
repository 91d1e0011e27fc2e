// A stand-alone AR header bar: slides the header out of view and back like the screen
// controller's own bar, but leaves its show and hide buttons in place, making the one not on
// offer transparent and unresponsive instead of hiding it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

namespace platform {
class UiRect;
}

class ShowHideBar : public platform::Component {
public:
    // Editor-set; the hide button's click is wired to ShowBar(false) by the scene.
    platform::Ref<platform::SceneObject> goHeader;
    platform::Ref<platform::SceneObject> goHeaderBackground;
    platform::Ref<platform::SceneObject> goShowBar;
    platform::Ref<platform::SceneObject> goHideBar;
    platform::Ref<platform::SceneObject> goCanvas;

    platform::Vec3 pos;
    platform::Vec3 goalPos;
    platform::Ref<platform::UiRect> headerTransform;
    platform::Ref<platform::UiRect> headerBackgroundTransform;
    static constexpr float speed = 300.0f;
    float canvasYScale = 1.0f;

    // Both buttons present but off; the show button wired; the header slides out of view.
    void OnStarted() override;
    void ShowBar(bool show);

private:
    // The button stays; it takes no presses and its picture is clear while hidden.
    static void HideButton(platform::SceneObject& button, bool hide);
    platform::Sequence ShowBarAnimation();
    platform::Sequence HideBarAnimation();
};

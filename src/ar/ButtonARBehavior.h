// The AR button: opens the AR screen, except on the older phone and tablet models that cannot
// run it, where it shows the screen's alert instead (with the home screen's carousel hidden
// behind it until the alert is accepted).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <array>
#include <string>
#include <string_view>

class ButtonARBehavior : public platform::Component {
public:
    // Model identifiers are refused when they begin with any of these, in this order.
    static constexpr std::array<std::string_view, 24> refusedModelPrefixes = {
        "iPhone5,1", "iPhone5,2", "iPhone5,3", "iPhone5,4", "iPhone6,1", "iPhone6,2",
        "iPhone7,1", "iPhone7,2", "iPod7,1",   "iPad4,1",   "iPad4,2",   "iPad5,3",
        "iPad5,4",   "iPad2,5",   "iPad2,6",   "iPad2,7",   "iPad4,4",   "iPad4,5",
        "iPad4,6",   "iPad4,7",   "iPad4,8",   "iPad4,9",   "iPad5,1",   "iPad5,2"};

    // The scene active when the last operation ran.
    std::string currentScene;
    // Editor-set.
    platform::Ref<platform::SceneObject> alertPopup;
    // Carries the scene's SceneManagerClass.
    platform::Ref<platform::SceneObject> mainCamera;
    platform::Ref<platform::SceneObject> canvasCarrousel;
    platform::Ref<platform::SceneObject> b_goRA;

    // The AR button's click: the alert on a refused model, otherwise "ARScene" (pushing the
    // screen left on the back history).
    void ValidateDeviceModelAREscene();
    // The alert's accept button: hides the alert; on the home screen shows the AR button group
    // at once and the carousel again a frame later.
    void AcceptButton();

private:
    platform::Sequence ShowCarouselLater();
};

// Whether AR is refused on a device of this model identifier.
bool IsRefusedARDevice(std::string_view model);

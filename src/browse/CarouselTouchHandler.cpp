/*
 * Turns the lifting of the first finger into a choice of carousel item. OnLateFrame drops the
 * touch while a swipe is under way or when it lands on the interface, then casts a ray through the
 * camera to find the item. Menu does the rest, scrolling to the item or activating it.
 */
#include "browse/CarouselTouchHandler.h"

#include "browse/Menu.h"
#include "browse/MenuItem.h"
#include "browse/SwipeHandler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/scene3d/Physics.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/UiRaycast.h"

namespace Trevlin {

void CarouselTouchHandler::OnStarted() {
    _swipeHandler = Object().FindComponent<SwipeHandler>();
}

void CarouselTouchHandler::OnLateFrame() {
    if (!handleTouches || (_swipeHandler && _swipeHandler->IsSwiping())) {
        return;
    }
    const auto* input = platform::Services::TryGet<platform::Input>();
    if (!input || input->TouchCount() == 0) {
        return;
    }
    const platform::Touch& touch = input->TouchAt(0);
    if (touch.phase != platform::TouchPhase::Up) {
        return;
    }
    // A tap on a control drawn over the row (a header panel, a button) belongs to that control.
    if (platform::PointerHitsUi(touch.position)) {
        return;
    }
    const platform::SceneCamera* camera = platform::SceneCamera::Main();
    // The menu on the same object comes first; the shared one is the fallback.
    Menu* menu = Object().FindComponent<Menu>();
    if (!menu) {
        menu = Menu::instance();
    }
    if (!camera || !menu) {
        return;
    }
    const auto hit = platform::Physics::Raycast(camera->RayThroughScreen(touch.position));
    if (!hit || hit->tag != "MenuItem") {
        return;
    }
    MenuItem* item = hit->object->FindComponent<MenuItem>();
    if (!item) {
        return;
    }
    if (menu->MenuCentred(*item)) {
        menu->ActivateSelectedMenuItem(*item);
        return;
    }
    menu->AnimateToTargetItem(*item);
    // With the centring rule off, one tap both starts the scroll and activates the item.
    if (!requireMenuItemToBeCentredForSelectiion) {
        menu->ActivateSelectedMenuItem(*item);
    }
}

} // namespace Trevlin

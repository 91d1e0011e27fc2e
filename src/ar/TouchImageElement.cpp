/*
 * Follows the first touch and, in each frame it moves, checks what lies under it and which element
 * is active before vibrating and telling the listeners.
 */
#include "ar/TouchImageElement.h"

#include "app/DataValuesBetweenScenes.h"
#include "ar/ViewRay.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "viewer/TouchElementVibration.h"

void TouchImageElement::OnFrame() {
    const platform::Input* input = platform::Services::TryGet<platform::Input>();
    if (input == nullptr || input->TouchCount() == 0) {
        return;
    }
    const platform::Touch& touch = input->TouchAt(0);
    if (touch.phase != platform::TouchPhase::Move) {
        return;
    }
    const std::optional<platform::RaycastHit> hit = HitThroughScreen(touch.position);
    // TouchElement sets the active element when a feature opens; without one, a moving finger has
    // no effect.
    const auto& element = DataValuesBetweenScenes::instance().activeElement;
    if (!hit || hit->tag != dragPictureTag || !element ||
        element->elementType.idElementType != dragExploredElementType) {
        return;
    }
    // The listeners are told even when there is no device service to vibrate.
    if (auto* device = platform::Services::TryGet<platform::Device>()) {
        device->Vibrate();
    }
    VibrateCallback.Invoke();
}

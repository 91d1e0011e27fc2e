/*
 * Gives touch feedback while a finger explores the kind of element meant for dragging. The screen
 * reader is checked once at start; if it was enabled then, OnFrame does nothing.
 */
#include "viewer/TouchElementVibration.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycast.h"
#include "viewer/ArrowSwipe.h"

void TouchElementVibration::OnStarted() {
    isAccesibilityEnabled = platform::IsScreenReaderEnabled();
}

void TouchElementVibration::OnFrame() {
    const auto* input = platform::Services::TryGet<platform::Input>();
    if (isAccesibilityEnabled || !input || input->TouchCount() == 0) {
        return;
    }
    const platform::Touch& touch = input->TouchAt(0);
    const auto* canvas = Object().FindComponentAbove<platform::Canvas>();
    // A touch that hits nothing on the canvas gives no feedback.
    if (!canvas || platform::RaycastCanvas(*canvas, touch.position).empty()) {
        return;
    }
    const auto& element = DataValuesBetweenScenes::instance().activeElement;
    // A resting finger gives no vibration; a moving one asks for it anew each frame and also stops
    // the swipe hint, even without a device service.
    if (touch.phase != platform::TouchPhase::Move || !element ||
        element->elementType.idElementType != dragExploredElementType) {
        return;
    }
    if (auto* device = platform::Services::TryGet<platform::Device>()) {
        device->Vibrate();
    }
    if (arrowSwipe) {
        arrowSwipe->StopAnimation();
    }
}

/*
 * Loops hint pictures in a sequence, or hides its object at once when the active element does not
 * call for them. OnEnabled makes that choice and then registers Stop with the touch handler's
 * vibration callback, which is what ends the loop.
 */
#include "ar/ArrowSwipeAR.h"

#include "app/DataValuesBetweenScenes.h"
#include "ar/TouchImageElement.h"
#include "platform/core/Engine.h"
#include "platform/scene3d/QuadRenderer.h"
#include "viewer/TouchElementVibration.h"

void ArrowSwipeAR::OnEnabled() {
    const auto& element = DataValuesBetweenScenes::instance().activeElement;
    // The check for pictures also protects the flip-book, which indexes the list and takes a
    // remainder by its size.
    if (element && element->elementType.idElementType == dragExploredElementType &&
        !images.empty()) {
        // FlipBook waits before it first shows anything, so without this the renderer would keep
        // its previous texture for 1/30 s.
        Show(0);
        StartSequence(FlipBook());
    } else {
        Object().SetActive(false);
    }
    if (platform::SceneObject* handler =
            platform::Engine::Current().FindActiveObject("TouchesElementHandler")) {
        if (auto* touches = handler->FindComponent<TouchImageElement>()) {
            touches->VibrateCallback.Add(*this, &ArrowSwipeAR::Stop);
        }
    }
}

platform::Sequence ArrowSwipeAR::FlipBook() {
    std::size_t index = 0;
    // The loop has no exit of its own; Stop ends it through StopAllSequences.
    while (true) {
        co_await platform::seconds(1.0f / fps);
        Show(index);
        index = (index + 1) % images.size();
    }
}

void ArrowSwipeAR::Show(std::size_t index) {
    if (auto* renderer = Object().FindComponent<platform::QuadRenderer>()) {
        renderer->OwnMaterial().SetMainTexture(images[index].texture);
    }
}

void ArrowSwipeAR::Stop() {
    StopAllSequences();
    Object().SetActive(false);
}

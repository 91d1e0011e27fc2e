/*
 * Steps through the pictures in a loop, one every 1/30 second, from enabling until StopAnimation
 * ends the sequence and deactivates the object.
 */
#include "viewer/ArrowSwipe.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

void ArrowSwipe::OnEnabled() {
    if (images.empty()) {
        return;
    }
    ShowImage(0);
    StartSequence(Animate());
}

platform::Sequence ArrowSwipe::Animate() {
    std::size_t index = 0;
    while (true) {
        co_await platform::seconds(1.0f / fps);
        ShowImage(index);
        // OnEnabled starts this only for a non-empty list, which the modulo needs; three pictures
        // run 0, 1, 2, 0.
        index = (index + 1) % images.size();
    }
}

void ArrowSwipe::ShowImage(std::size_t index) {
    if (auto* picture = Object().FindComponent<platform::Image>()) {
        picture->sprite = images[index];
    }
}

void ArrowSwipe::StopAnimation() {
    StopAllSequences();
    Object().SetActive(false);
}

/*
 * Follows each finger from the button it went down on to its release. `presses` links a finger to
 * its button between frames: a Down adds an entry, and an Up or Cancel removes it and tells the
 * button whether the release was over it. Disabling the router ends the open presses without a
 * click.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/Engine.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRaycast.h"

#include <algorithm>

namespace platform {

Button* ButtonUnder(Vec2 screenPoint) {
    const std::vector<UiHit> hits = RaycastUI(screenPoint);
    if (hits.empty()) {
        return nullptr;
    }
    // Just the front hit is asked for a button, so a plain graphic in front shields the buttons
    // behind it.
    return hits.front().object->FindComponentAbove<Button>();
}

void PointerRouter::OnFrame() {
    // With two in the loaded scenes, only the first routes, so nothing is clicked twice.
    if (Current() != this) {
        return;
    }
    // Touches the screen reader took as its gestures (swipes move the focus, a double tap
    // activates), as on a phone, must not also press what lies under the finger.
    if (const Input* input = Services::TryGet<Input>(); input && !input->TouchesTaken()) {
        ProcessTouches(input->Touches());
    }
}

// Each held button is told that its press ended elsewhere; with the list emptied, a later release
// of those fingers finds no entry and does nothing.
void PointerRouter::OnDisabled() {
    for (Press& press : presses) {
        if (Button* button = press.button.Get()) {
            button->PointerUp(false);
        }
    }
    presses.clear();
}

void PointerRouter::ProcessTouches(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        const auto pressOf = std::find_if(presses.begin(), presses.end(),
                                          [&](const Press& p) { return p.finger == touch.finger; });
        Button* under = ButtonUnder(touch.position);

        switch (touch.phase) {
        case TouchPhase::Down: {
            if (pressOf != presses.end()) {
                presses.erase(pressOf);
            }
            if (under) {
                under->PointerDown();
                // A button that did not accept the press is not remembered, so the release will
                // not reach it.
                if (under->IsPressed()) {
                    presses.push_back(Press{touch.finger, under});
                }
            }
            break;
        }
        case TouchPhase::Up:
        case TouchPhase::Cancel: {
            if (pressOf == presses.end()) {
                break;
            }
            Button* pressed = pressOf->button.Get();
            // Removed before PointerUp runs: should that call lead to OnDisabled, this press is no
            // longer in the list and is not ended twice.
            presses.erase(pressOf);
            if (pressed) {
                // A finger that goes down on one button and lifts over another reports false to
                // the first and nothing to the second.
                const bool over = touch.phase == TouchPhase::Up && under == pressed;
                pressed->PointerUp(over);
            }
            break;
        }
        case TouchPhase::Move:
        case TouchPhase::Hold:
            break;
        }
    }
}

bool PointerRouter::PointerHitsUi() {
    const Input* input = Services::TryGet<Input>();
    if (!input) {
        return false;
    }
    const std::span<const Touch> touches = input->Touches();
    // The `platform::` prefix is needed: inside the class, the plain name finds the static members
    // instead of the function that takes a point.
    return std::any_of(touches.begin(), touches.end(),
                       [](const Touch& touch) { return platform::PointerHitsUi(touch.position); });
}

bool PointerRouter::PointerHitsUi(int finger) {
    const Input* input = Services::TryGet<Input>();
    if (!input) {
        return false;
    }
    const std::span<const Touch> touches = input->Touches();
    return std::any_of(touches.begin(), touches.end(), [&](const Touch& touch) {
        return touch.finger == finger && platform::PointerHitsUi(touch.position);
    });
}

// Searched anew on every call, so when the first router is disabled the next enabled one takes
// over.
PointerRouter* PointerRouter::Current() {
    if (!Engine::Exists()) {
        return nullptr;
    }
    for (PointerRouter* system : Engine::Current().FindComponentsInScene<PointerRouter>()) {
        if (system->Enabled()) {
            return system;
        }
    }
    return nullptr;
}

} // namespace platform

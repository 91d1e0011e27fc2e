#include "browse/SwipeHandler.h"

#include "browse/Menu.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Trevlin {
namespace {

// A drag moves the row by this much per pixel and second of frame time.
constexpr float dragFactor = 0.15f;
// A release's travel measure per pixel and second of frame time.
constexpr float lengthFactor = 0.02f;
// A frame that moves further than this (pixels) makes the touch a swipe.
constexpr float swipeThreshold = 10.0f;

float Magnitude(platform::Vec3 v) {
    return std::sqrt(v.LengthSquared());
}

} // namespace

void SwipeHandler::OnFrame() {
    const auto* input = platform::Services::TryGet<platform::Input>();
    if (!input || input->TouchCount() != 1) {
        return;
    }
    Menu* menu = Object().FindComponent<Menu>();
    if (!menu) {
        menu = Menu::instance();
    }
    const platform::Touch& touch = input->TouchAt(0);
    const platform::Vec3 position{touch.position.x, 0.0f, touch.position.y};
    switch (touch.phase) {
    case platform::TouchPhase::Down:
        startTime = platform::Time();
        finalPosition = {};
        length = 0.0f;
        SW = false;
        startpos = endpos = oldpos = position;
        break;
    case platform::TouchPhase::Move: {
        const platform::Vec3 delta = position - oldpos;
        if (handleSwipes && position.x != oldpos.x && menu) {
            const float m = Magnitude(delta) * platform::FrameTime();
            // The finger moving left brings the next items in from the right.
            menu->Constant(delta.x < 0.0f ? m * dragFactor : -m * dragFactor);
        }
        oldpos = position;
        if (Magnitude(delta) > swipeThreshold) {
            SW = true;
        }
        break;
    }
    case platform::TouchPhase::Up: {
        if (SW && handleFlicks) {
            endpos = position;
            finalPosition = endpos - startpos;
            const float m = Magnitude(finalPosition) * platform::FrameTime();
            length = (finalPosition.x < 0.0f ? -m : m) * lengthFactor;
            const float held = platform::Time() - startTime;
            // A release in the frame of its press has no duration: any travel is as fast as can be.
            float raw = 0.0f;
            if (held > 0.0f) {
                raw = length / held;
            } else if (length != 0.0f) {
                raw = length < 0.0f ? -maxForce : maxForce;
            }
            const float force = std::clamp(raw, -maxForce, maxForce);
            if (std::fabs(2.0f * force) > requiredForceForFlick) {
                if (menu) {
                    menu->Inertia(-4.0f * length, 0.15f);
                }
                break;
            }
        }
        if (lockToClosest && canLookToClosest && menu) {
            menu->LockToClosest();
        }
        break;
    }
    case platform::TouchPhase::Cancel:
    case platform::TouchPhase::Hold:
        SW = false;
        break;
    }
}

} // namespace Trevlin

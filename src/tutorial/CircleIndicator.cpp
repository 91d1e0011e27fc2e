/*
 * Shows or hides a circle by moving its fill sideways: at x = 0 it is centred, one fill width away
 * it is out. `childPos` is the working position and `goalChildPos` the target of a slide.
 * OnStarted has to run first, as it gives both the fill's own y and z.
 */
#include "tutorial/CircleIndicator.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UiRect.h"

#include <cmath>
#include <stdexcept>

namespace {

// How close to 0 the fill's X must be to count as centred.
constexpr float centredTolerance = 1e-4f;

} // namespace

void CircleIndicator::OnStarted() {
    childPos = Fill().LocalPosition();
    goalChildPos = childPos;
}

platform::SceneObject& CircleIndicator::Fill() const {
    if (Object().ChildCount() == 0) {
        throw std::runtime_error("CircleIndicator: the circle has no fill child");
    }
    return Object().Child(0);
}

float CircleIndicator::FillWidth() const {
    return platform::EnsureUiRect(Fill()).Width();
}

void CircleIndicator::PlaceFill(platform::Vec3 position) {
    Fill().SetLocalPosition(position);
}

bool CircleIndicator::IsSelected() const {
    return std::abs(Fill().LocalPosition().x) <= centredTolerance;
}

// With a width of 40 and `isNext`, a fill being shown starts at -40 and slides to 0, while one
// being hidden slides on to 40; paging back mirrors both.
void CircleIndicator::SetActiveIndicator(bool active, bool animation, bool isNext) {
    const float w = FillWidth();
    goalChildPos.x = 0.0f;
    if (active) {
        childPos.x = isNext ? -w : w;
        PlaceFill(childPos);
        if (animation) {
            StartSlide(isNext);
        } else {
            childPos.x = 0.0f;
            PlaceFill(childPos);
        }
        return;
    }
    if (animation) {
        goalChildPos.x = isNext ? w : -w;
        StartSlide(isNext);
        return;
    }
    childPos.x -= w;
    PlaceFill(childPos);
}

void CircleIndicator::StartSlide(bool rightward) {
    // A new slide replaces one still running, so two never pull the fill apart.
    StopSequence(slide);
    slide = StartSequence(Slide(rightward));
}

platform::Sequence CircleIndicator::Slide(bool rightward) {
    const auto short_of_goal = [this, rightward] {
        const float x = Fill().LocalPosition().x;
        return rightward ? x < goalChildPos.x : x > goalChildPos.x;
    };
    while (short_of_goal()) {
        // Speed is in units per second: at 20, a width of 40 takes about 2 s.
        childPos.x += (rightward ? 1.0f : -1.0f) * platform::FrameTime() * speed;
        PlaceFill(childPos);
        co_await platform::next_frame();
    }
    const float x = Fill().LocalPosition().x;
    // The last step can overshoot, say from -0.1 by 0.33 to 0.23, which IsSelected would not count
    // as centred; the fill is therefore put exactly on the goal.
    if (rightward ? x > goalChildPos.x : x < goalChildPos.x) {
        PlaceFill(goalChildPos);
    }
    co_await platform::next_frame();
}

// One page circle of the tutorial: a mask whose child 0 is the coloured fill, which slides in
// to show the circle as current and slides out to hide it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/math/Vec3.h"

class CircleIndicator : public platform::Component {
public:
    // Takes the fill's resting place.
    void OnStarted() override;

    // Shows (active) or hides the fill, sliding with `animation`; `isNext` slides it rightward
    // (paging forward), otherwise leftward.
    void SetActiveIndicator(bool active, bool animation, bool isNext);
    // The fill is centred (at rest on the circle).
    bool IsSelected() const;
    void SetSpeedFactor(float value) { speed = value; }

private:
    platform::SceneObject& Fill() const;
    float FillWidth() const;
    void PlaceFill(platform::Vec3 position);
    void StartSlide(bool rightward);
    platform::Sequence Slide(bool rightward);

    platform::Vec3 childPos;
    platform::Vec3 goalChildPos;
    float speed = 20.0f;
    platform::SequenceHandle slide;
};

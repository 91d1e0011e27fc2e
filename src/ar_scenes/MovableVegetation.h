// Drifts its object towards +X by a fixed step every rendered frame (not scaled by the frame
// time) for 3.5 seconds after each enable, wrapping from the X of `backSide` to the X of
// `frontSide` like MovableObject, and puts it back home when disabled.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/math/Vec3.h"

class MovableVegetation : public platform::Component {
public:
    platform::Ref<platform::SceneObject> frontSide;
    platform::Ref<platform::SceneObject> backSide;
    float speed = 0.05f;

    // Back to the home position taken when the component started.
    void Init();

    void OnStarted() override;
    // Starts the 3.5 seconds of drift.
    void OnEnabled() override;
    void OnFrame() override;
    // Init().
    void OnDisabled() override;

private:
    platform::Sequence Drift();

    bool moveScene = false;
    platform::Vec3 actualPos;
    platform::Vec3 orioginalPos;
    // The home position is known (the component has started); until then there is no home to
    // return to.
    bool homeTaken = false;
};

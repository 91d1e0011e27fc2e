// An endless conveyor along X: its object moves a fixed step every rendered frame (not scaled by
// the frame time) from the X of `frontSide` to the X of `backSide`, then jumps back to the front
// and goes on. The markers are compared by local X, so they share the object's parent.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec3.h"

class MovableObject : public platform::Component {
public:
    platform::Ref<platform::SceneObject> frontSide;
    platform::Ref<platform::SceneObject> backSide;
    float speed = 0.05f;
    // True: towards +X; false: towards -X.
    bool fowardDirection = true;

    void OnStarted() override;
    void OnFrame() override;

private:
    platform::Vec3 actualPos;
};

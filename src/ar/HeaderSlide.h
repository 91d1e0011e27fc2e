// The slides of the AR screen's header bar, one frame at a time, shared by the screen controller
// (Manager_AR) and the stand-alone bar (ShowHideBar): the bar moves along local Y at a fixed
// speed scaled by the frame time, and its background strip goes with it.
#pragma once

#include "platform/math/Vec3.h"

namespace platform {
class SceneObject;
class UiRect;
} // namespace platform

// Sliding in (down): while pos.y is above goal.y, moves it down one frame's step, puts the
// header there and the strip at the header's world position, and returns true (wait a frame and
// call again). Returns false once the goal is reached.
bool StepHeaderIn(platform::Vec3& pos, platform::Vec3 goal, float speed,
                  platform::SceneObject& header, platform::SceneObject& strip);
// Sliding out (up): the same upwards, with the strip at the header's local position.
bool StepHeaderOut(platform::Vec3& pos, platform::Vec3 goal, float speed,
                   platform::SceneObject& header, platform::SceneObject& strip);

// After a slide that went past its goal (below it sliding in, above it sliding out): header and
// strip put on the goal.
void SnapHeader(platform::Vec3& pos, platform::Vec3 goal, bool slidIn,
                platform::SceneObject& header, platform::SceneObject& strip);

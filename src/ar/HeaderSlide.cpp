/*
 * Moves a header and its strip along Y one step per call, while the caller keeps the position
 * between frames and snaps it to the goal once a step returns false.
 */
#include "ar/HeaderSlide.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

bool StepHeaderIn(platform::Vec3& pos, platform::Vec3 goal, float speed,
                  platform::SceneObject& header, platform::SceneObject& strip) {
    if (!(pos.y > goal.y)) {
        return false;
    }
    pos.y -= platform::FrameTime() * speed;
    header.SetLocalPosition(pos);
    strip.SetWorldPosition(header.WorldPosition());
    return true;
}

bool StepHeaderOut(platform::Vec3& pos, platform::Vec3 goal, float speed,
                   platform::SceneObject& header, platform::SceneObject& strip) {
    if (!(pos.y < goal.y)) {
        return false;
    }
    pos.y += platform::FrameTime() * speed;
    header.SetLocalPosition(pos);
    strip.SetLocalPosition(header.LocalPosition());
    return true;
}

void SnapHeader(platform::Vec3& pos, platform::Vec3 goal, bool slidIn,
                platform::SceneObject& header, platform::SceneObject& strip) {
    // A step of 6 towards a goal of 100 can go from 103 to 97 when sliding in, which is put back
    // to 100. An exact landing changes nothing.
    const bool overshot = slidIn ? pos.y < goal.y : pos.y > goal.y;
    if (overshot) {
        pos = goal;
        header.SetLocalPosition(goal);
        strip.SetLocalPosition(header.LocalPosition());
    }
}

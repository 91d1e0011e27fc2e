// What the image tracker tells the app about one target: found, lost, or where it is now.
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

#include <string>
#include <string_view>

namespace platform {

struct TrackerReport {
    enum class Kind { Found, Lost, Pose };

    Kind kind = Kind::Found;
    std::string target;
    // For poses: the target's place relative to the camera, in the convention of TrackedPose.h
    // (the camera's X right, Y up, Z forward; the target's origin at its picture's centre, Y out
    // of its printed face; `position` in scene units, the target being its physicalWidth wide;
    // `rotation` turns the target's axes into the camera's).
    Vec3 position;
    Quat rotation;

    static TrackerReport Found(std::string target) {
        return {Kind::Found, std::move(target), Vec3(), Quat()};
    }
    static TrackerReport Lost(std::string target) {
        return {Kind::Lost, std::move(target), Vec3(), Quat()};
    }
    static TrackerReport Pose(std::string target, Vec3 position, Quat rotation) {
        return {Kind::Pose, std::move(target), position, rotation};
    }

    bool operator==(const TrackerReport&) const = default;
};

// Reads one script line: "found TARGET", "lost TARGET", "pose TARGET x y z" or
// "pose TARGET x y z qx qy qz qw" (the rotation is normalised). Throws TrackerError naming the
// line when it is none of these.
TrackerReport ParseTrackerReport(std::string_view line);

} // namespace platform

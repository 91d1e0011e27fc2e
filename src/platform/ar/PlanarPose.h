// Where a flat target is relative to the camera, from its four corners in the frame: a planar
// pose solver (IPPE) on points spread over the target, then Levenberg-Marquardt refinement.
//
// The pose follows the convention of TrackedPose.h:
// - the camera's frame: X to the right of the picture, Y up, Z forward (the way it looks);
// - the target's: origin at the picture's centre, X towards its right edge, Z towards its top
//   edge, Y out of its printed face (towards a camera that sees it). Content placed above a
//   note lying on a table goes up +Y.
// Lengths are scene units in which the target is `physicalWidth` wide.
#pragma once

#include "platform/ar/CameraIntrinsics.h"
#include "platform/ar/PlanarGeometry.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

#include <opencv2/core.hpp>
#include <optional>

namespace platform {

struct TargetPose {
    // The target's origin in the camera's frame.
    Vec3 position;
    // Turns the target's axes into the camera's.
    Quat rotation;
};

// Nothing when the corners cannot be a target in front of the camera.
std::optional<TargetPose> PoseFromCorners(const Quad& corners, cv::Size picture,
                                          float physicalWidth, const CameraIntrinsics& intrinsics);

// The quaternion of a proper rotation matrix.
Quat QuatFromMatrix(const cv::Matx33d& rotation);

} // namespace platform

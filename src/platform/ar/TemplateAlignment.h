// Sharpens a homography by aligning the target's own picture with the frame warped back through
// it: pyramid optical flow from the picture's points to the warped frame, checked forward and
// backward, and a fresh homography from the points that agree. Measuring against the target
// itself, not the previous frame, keeps tracking from drifting.
#pragma once

#include "platform/ar/FramePyramid.h"
#include "platform/ar/TargetModel.h"

#include <optional>

namespace platform {

struct Alignment {
    // Picture pixels to frame pixels.
    cv::Matx33d homography;
    int points = 0;
    // Mean distance of the agreeing points from the homography, frame pixels.
    double residual = 0.0;
};

// Nothing when too few points agree.
std::optional<Alignment> AlignWithTarget(const FramePyramid& frame, const TargetModel& target,
                                         const cv::Matx33d& homography);

// What the alignment compares: fine detail only, at a fixed contrast, around grey 128. Light
// level, contrast, shading and the smooth part of a glare fall away, so the target's own picture
// and a camera's view of it look alike.
cv::Mat HighPass(const cv::Mat& gray);

} // namespace platform

// Follows a target from one frame to the next: its tracking points, placed in the previous frame
// through the previous homography, are followed by pyramid optical flow (from a guess that keeps
// the note's last motion), checked forward and backward, and give a fresh homography.
#pragma once

#include "platform/ar/FramePyramid.h"
#include "platform/ar/TargetModel.h"

#include <optional>

namespace platform {

// `previous` and `guess` map picture pixels to the previous and (guessed) current frame. Both
// pyramids need their flow levels. Nothing when too few points follow.
std::optional<cv::Matx33d> FollowTarget(const FramePyramid& before, const FramePyramid& now,
                                        const TargetModel& target, const cv::Matx33d& previous,
                                        const cv::Matx33d& guess);

} // namespace platform

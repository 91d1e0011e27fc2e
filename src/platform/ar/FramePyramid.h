// One grey camera frame at halving sizes, built once and shared by the checks and the trackers
// of every target in that frame.
#pragma once

#include <opencv2/core.hpp>
#include <vector>

namespace platform {

struct FramePyramid {
    // levels[0] is the frame; each next level is half the size.
    std::vector<cv::Mat> levels;
    // For pyramid optical flow (OpenCV's layout); empty until BuildFlowPyramid.
    std::vector<cv::Mat> flow;

    cv::Size Size() const { return levels.empty() ? cv::Size() : levels[0].size(); }
};

inline constexpr int flowWindow = 15;
inline constexpr int flowLevels = 3;

FramePyramid BuildFramePyramid(const cv::Mat& gray, int levelCount = 4);
void BuildFlowPyramid(FramePyramid& pyramid);

// The level at which a picture drawn `drawnWidth` frame pixels wide is nearest to, and not much
// smaller than, `wantedWidth` pixels.
int LevelFor(const FramePyramid& pyramid, double drawnWidth, double wantedWidth);

} // namespace platform

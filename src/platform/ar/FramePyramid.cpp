/*
 * Builds halved copies of a grey frame and picks the one that shows a target near a wanted width.
 * The optical flow pyramid is a separate step that reads level 0, so the frame pyramid must be
 * built first.
 */
#include "platform/ar/FramePyramid.h"

#include <cmath>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace platform {

FramePyramid BuildFramePyramid(const cv::Mat& gray, int levelCount) {
    CV_Assert(gray.type() == CV_8U);
    FramePyramid pyramid;
    pyramid.levels.push_back(gray);
    for (int i = 1; i < levelCount && pyramid.levels.back().cols >= 64; ++i) {
        cv::Mat next;
        cv::pyrDown(pyramid.levels.back(), next);
        pyramid.levels.push_back(next);
    }
    return pyramid;
}

void BuildFlowPyramid(FramePyramid& pyramid) {
    cv::buildOpticalFlowPyramid(pyramid.levels[0], pyramid.flow, cv::Size(flowWindow, flowWindow),
                                flowLevels);
}

int LevelFor(const FramePyramid& pyramid, double drawnWidth, double wantedWidth) {
    if (drawnWidth <= wantedWidth * 1.5) {
        return 0;
    }
    // Drawn 400 wide with 100 wanted: 400 / 150 is 2.67, its log2 floors to 1, plus 1 gives level
    // 2, where the target is 100 wide. Unless clamped, the result is 0.75 to 1.5 times the wanted
    // width.
    const int level = static_cast<int>(std::floor(std::log2(drawnWidth / (wantedWidth * 1.5)))) + 1;
    return std::clamp(level, 0, static_cast<int>(pyramid.levels.size()) - 1);
}

} // namespace platform

// Small geometry of a flat picture seen through a homography: its corners in the frame, how
// wide it is drawn, and whether the four corners can be a real note seen by a camera.
#pragma once

#include <array>
#include <opencv2/core.hpp>
#include <vector>

namespace platform {

using Quad = std::array<cv::Point2f, 4>;

// The picture's top-left, top-right, bottom-right and bottom-left corners through `homography`
// (picture pixels to frame pixels).
Quad ProjectCorners(const cv::Matx33d& homography, cv::Size picture);
cv::Point2f Project(const cv::Matx33d& homography, cv::Point2f point);
std::vector<cv::Point2f> Project(const cv::Matx33d& homography,
                                 const std::vector<cv::Point2f>& points);

// Mean length of the top and bottom edges.
double DrawnWidth(const Quad& corners);
double QuadArea(const Quad& corners);
// Mean distance between matching corners.
double CornerError(const Quad& a, const Quad& b);

// Convex, not mirrored, angles between 15 and 165 degrees, opposite edges within a factor of 6,
// at least `minArea` square pixels, and near the frame (no corner farther out than one frame
// size).
bool IsPlausibleQuad(const Quad& corners, cv::Size frame, double minArea = 400.0);

// Share of the area of `a` that `b` also covers, roughly (sampled).
double OverlapShare(const Quad& a, const Quad& b);

cv::Matx33d ScaleMatrix(double sx, double sy);
inline cv::Matx33d ScaleMatrix(double s) {
    return ScaleMatrix(s, s);
}
cv::Matx33d Normalized(const cv::Matx33d& homography);

// From a picture's pixels to those of its copy resized by (sx, sy), as OpenCV resizes: pixel
// centres at whole coordinates, so x' = sx (x + 0.5) - 0.5.
cv::Matx33d ResizeMapping(double sx, double sy);
inline cv::Matx33d ResizeMapping(double s) {
    return ResizeMapping(s, s);
}

} // namespace platform

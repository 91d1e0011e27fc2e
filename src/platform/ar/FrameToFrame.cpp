/*
 * Estimates where a known picture lies in the new frame by following its points from the frame
 * before. Points are placed through the old homography, tracked forward and back by optical flow,
 * and those that return near their start feed a RANSAC fit. The result maps picture pixels to the
 * new frame, as `previous` does for the old one, so it can serve as the next call's `previous`.
 */
#include "platform/ar/FrameToFrame.h"

#include "platform/ar/PlanarGeometry.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/video/tracking.hpp>

namespace platform {
namespace {

// Asked of the usable points, the followed points and the inliers alike; a homography needs at
// least four.
constexpr int minPoints = 10;
constexpr float maxRoundTrip = 1.0f; // frame pixels

} // namespace

std::optional<cv::Matx33d> FollowTarget(const FramePyramid& before, const FramePyramid& now,
                                        const TargetModel& target, const cv::Matx33d& previous,
                                        const cv::Matx33d& guess) {
    const cv::Size frame = before.Size();
    const cv::Rect usable(2, 2, frame.width - 4, frame.height - 4);
    std::vector<cv::Point2f> onPicture;
    std::vector<cv::Point2f> was;
    std::vector<cv::Point2f> is;
    const cv::Matx33d toPicture = target.TrackToPicture();
    for (const cv::Point2f& p : target.trackPoints) {
        const cv::Point2f picture = Project(toPicture, p);
        const cv::Point2f at = Project(previous, picture);
        if (usable.contains(at)) {
            onPicture.push_back(picture);
            was.push_back(at);
            // The guess only seeds the search, so it is not tested against the frame's edge.
            is.push_back(Project(guess, picture));
        }
    }
    if (static_cast<int>(was.size()) < minPoints) {
        return std::nullopt;
    }
    const cv::TermCriteria stop(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.03);
    const cv::Size window(flowWindow, flowWindow);
    std::vector<uchar> forwardOk;
    std::vector<uchar> backwardOk;
    std::vector<float> errors;
    cv::calcOpticalFlowPyrLK(before.flow, now.flow, was, is, forwardOk, errors, window, flowLevels,
                             stop, cv::OPTFLOW_USE_INITIAL_FLOW);
    std::vector<cv::Point2f> back;
    // No initial flow here: each point must find its way back unaided for the check to mean
    // anything.
    cv::calcOpticalFlowPyrLK(now.flow, before.flow, is, back, backwardOk, errors, window,
                             flowLevels, stop);
    std::vector<cv::Point2f> from;
    std::vector<cv::Point2f> to;
    for (std::size_t i = 0; i < was.size(); ++i) {
        // Squared lengths are compared: an offset of (0.6, 0.7) gives 0.85 and stays, (0.8, 0.8)
        // gives 1.28 and goes.
        const cv::Point2f roundTrip = back[i] - was[i];
        if (forwardOk[i] && backwardOk[i] &&
            roundTrip.dot(roundTrip) <= maxRoundTrip * maxRoundTrip) {
            from.push_back(onPicture[i]);
            to.push_back(is[i]);
        }
    }
    if (static_cast<int>(from.size()) < minPoints) {
        return std::nullopt;
    }
    std::vector<uchar> inliers;
    const cv::Mat found = cv::findHomography(from, to, cv::RANSAC, 2.5, inliers, 500, 0.995);
    if (found.empty() || cv::countNonZero(inliers) < minPoints) {
        return std::nullopt;
    }
    return Normalized(cv::Matx33d(found));
}

} // namespace platform

/*
 * Refines a rough homography by undoing it and measuring what is left over. The frame is warped to
 * the tracking picture's size, so with a perfect homography each point would stay where it is, and
 * the optical flow shows the remaining error. Points that survive the round trip are carried back
 * to frame pixels and fitted again. The target's trackPyramid must be built beforehand.
 */
#include "platform/ar/TemplateAlignment.h"

#include "platform/ar/PlanarGeometry.h"

#include <cmath>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace platform {
namespace {

// Required three times over: of points in view, after the round trip, and among the inliers.
constexpr int minPoints = 12;
constexpr int window = 13;
constexpr int levels = 2;
// Forward-backward disagreement allowed, in tracking-picture pixels while the note is drawn at
// least that large (more when it is drawn smaller and the warped frame is blown up).
constexpr double maxRoundTrip = 0.6;

constexpr double detailSigma = 3.0;
constexpr double detailSpread = 24.0; // mean absolute detail, grey levels

} // namespace

// Gives 128 + gain * (gray - smooth), clipped to 0..255. With a mean detail of 6 the gain is 24 /
// 6 = 4, and a pixel 10 above its surroundings becomes 168. The floor of 0.5 keeps a flat picture
// from dividing by zero and caps the gain at 48.
cv::Mat HighPass(const cv::Mat& gray) {
    CV_Assert(gray.type() == CV_8U);
    cv::Mat smooth;
    cv::GaussianBlur(gray, smooth, cv::Size(0, 0), detailSigma);
    cv::Mat difference;
    cv::absdiff(gray, smooth, difference);
    const double spread = std::max(cv::mean(difference)[0], 0.5);
    const double gain = detailSpread / spread;
    cv::Mat out;
    cv::addWeighted(gray, gain, smooth, -gain, 128.0, out);
    return out;
}

std::optional<Alignment> AlignWithTarget(const FramePyramid& frame, const TargetModel& target,
                                         const cv::Matx33d& homography) {
    const double drawn = DrawnWidth(ProjectCorners(homography, target.pictureSize));
    const int level = LevelFor(frame, drawn, target.trackPicture.cols);
    const cv::Mat& source = frame.levels[static_cast<std::size_t>(level)];
    const double levelScale = 1 << level;
    const cv::Matx33d trackToLevel =
        ScaleMatrix(1.0 / levelScale) * homography * target.TrackToPicture();

    std::vector<cv::Point2f> points;
    // Points outside would be matched against replicated border pixels, not the note.
    const cv::Rect usable(3, 3, source.cols - 6, source.rows - 6);
    for (const cv::Point2f& p : target.trackPoints) {
        if (usable.contains(Project(trackToLevel, p))) {
            points.push_back(p);
        }
    }
    if (static_cast<int>(points.size()) < minPoints) {
        return std::nullopt;
    }

    cv::Mat warped;
    // trackToLevel already maps output pixels to source pixels, hence WARP_INVERSE_MAP and no
    // inversion.
    cv::warpPerspective(source, warped, trackToLevel, target.trackPicture.size(),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    std::vector<cv::Mat> warpedPyramid;
    // The window must not outgrow the 13 by 13 that BuildTrackPyramid pads its levels for, since
    // both pyramids go into the same flow calls.
    cv::buildOpticalFlowPyramid(HighPass(warped), warpedPyramid, cv::Size(window, window), levels);

    const cv::TermCriteria stop(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.02);
    std::vector<cv::Point2f> moved;
    std::vector<cv::Point2f> back;
    std::vector<uchar> forwardOk;
    std::vector<uchar> backwardOk;
    std::vector<float> errors;
    cv::calcOpticalFlowPyrLK(target.trackPyramid, warpedPyramid, points, moved, forwardOk, errors,
                             cv::Size(window, window), levels, stop);
    cv::calcOpticalFlowPyrLK(warpedPyramid, target.trackPyramid, moved, back, backwardOk, errors,
                             cv::Size(window, window), levels, stop);

    std::vector<cv::Point2f> from;
    std::vector<cv::Point2f> to;
    const cv::Matx33d trackToFrame = ScaleMatrix(levelScale) * trackToLevel;
    // A note drawn 160 pixels wide against a 320-pixel tracking picture is allowed 0.6 * 2 = 1.2
    // pixels; drawn at 320 or wider it gets 0.6.
    const double allowed = maxRoundTrip * std::max(1.0, target.trackPicture.cols / drawn);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const cv::Point2f roundTrip = back[i] - points[i];
        if (!forwardOk[i] || !backwardOk[i] || roundTrip.dot(roundTrip) > allowed * allowed) {
            continue;
        }
        // Pairs run from picture to full-frame pixels, so the fit replaces the given homography
        // outright instead of correcting it.
        from.push_back(Project(target.TrackToPicture(), points[i]));
        to.push_back(Project(trackToFrame, moved[i]));
    }
    if (static_cast<int>(from.size()) < minPoints) {
        return std::nullopt;
    }
    std::vector<uchar> inliers;
    // One pixel of the tracking picture, in frame pixels, and never below one frame pixel.
    const double threshold = std::max(1.0, drawn / target.trackPicture.cols);
    cv::Mat found = cv::findHomography(from, to, cv::RANSAC, threshold, inliers, 500, 0.995);
    if (found.empty()) {
        return std::nullopt;
    }
    Alignment out;
    out.homography = Normalized(cv::Matx33d(found));
    double residual = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (inliers[i]) {
            ++out.points;
            residual += cv::norm(Project(out.homography, from[i]) - to[i]);
        }
    }
    if (out.points < minPoints) {
        return std::nullopt;
    }
    out.residual = residual / out.points;
    return out;
}

} // namespace platform

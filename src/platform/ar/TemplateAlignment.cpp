#include "platform/ar/TemplateAlignment.h"

#include "platform/ar/PlanarGeometry.h"

#include <array>
#include <cmath>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace platform {
namespace {

constexpr int minPoints = 12;
constexpr int window = 13;
constexpr int levels = 3;
constexpr float maxRoundTrip = 0.6f; // tracking-picture pixels

// The grey levels below which `share` of the picture's pixels lie.
std::array<int, 2> Percentiles(const cv::Mat& gray, double low, double high) {
    std::array<int, 256> counts{};
    for (int y = 0; y < gray.rows; ++y) {
        const uchar* row = gray.ptr<uchar>(y);
        for (int x = 0; x < gray.cols; ++x) {
            ++counts[row[x]];
        }
    }
    const double total = static_cast<double>(gray.total());
    std::array<int, 2> out{0, 255};
    double seen = 0;
    bool lowFound = false;
    for (int v = 0; v < 256; ++v) {
        seen += counts[static_cast<std::size_t>(v)];
        if (!lowFound && seen >= low * total) {
            out[0] = v;
            lowFound = true;
        }
        if (seen >= high * total) {
            out[1] = v;
            break;
        }
    }
    return out;
}

} // namespace

std::optional<Alignment> AlignWithTarget(const FramePyramid& frame, const TargetModel& target,
                                         const cv::Matx33d& homography) {
    const double drawn = DrawnWidth(ProjectCorners(homography, target.pictureSize));
    const int level = LevelFor(frame, drawn, target.trackPicture.cols);
    const cv::Mat& source = frame.levels[static_cast<std::size_t>(level)];
    const double levelScale = 1 << level;
    const cv::Matx33d trackToLevel =
        ScaleMatrix(1.0 / levelScale) * homography * target.TrackToPicture();

    std::vector<cv::Point2f> points;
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
    cv::warpPerspective(source, warped, trackToLevel, target.trackPicture.size(),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    // Match the light level and contrast of the target's picture, robustly (glare saturates a
    // few pixels, it should not set the scale).
    const std::array<int, 2> seen = Percentiles(warped, 0.1, 0.9);
    const std::array<int, 2> wanted = Percentiles(target.trackPicture, 0.1, 0.9);
    if (seen[1] - seen[0] >= 4) {
        const double gain = static_cast<double>(wanted[1] - wanted[0]) / (seen[1] - seen[0]);
        warped.convertTo(warped, CV_8U, gain, wanted[0] - gain * seen[0]);
    }
    std::vector<cv::Mat> warpedPyramid;
    cv::buildOpticalFlowPyramid(warped, warpedPyramid, cv::Size(window, window), levels);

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
    for (std::size_t i = 0; i < points.size(); ++i) {
        const cv::Point2f roundTrip = back[i] - points[i];
        if (!forwardOk[i] || !backwardOk[i] ||
            roundTrip.dot(roundTrip) > maxRoundTrip * maxRoundTrip) {
            continue;
        }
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

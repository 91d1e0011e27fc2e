#include "platform/ar/FeatureFinder.h"

#include <algorithm>

namespace platform {
namespace {

// Keeps `count` keypoints spread over a grid of cells: the strongest of each cell first, up to an
// even share, then the strongest of the rest.
std::vector<cv::KeyPoint> SpreadOut(std::vector<cv::KeyPoint> all, cv::Size frame, int count) {
    if (static_cast<int>(all.size()) <= count) {
        return all;
    }
    constexpr int across = 8;
    constexpr int down = 6;
    std::stable_sort(all.begin(), all.end(), [](const cv::KeyPoint& a, const cv::KeyPoint& b) {
        return a.response > b.response;
    });
    const int share = std::max(1, count / (across * down));
    std::vector<int> taken(across * down, 0);
    std::vector<cv::KeyPoint> kept;
    std::vector<cv::KeyPoint> rest;
    kept.reserve(static_cast<std::size_t>(count));
    for (const cv::KeyPoint& k : all) {
        const int cx = std::clamp(static_cast<int>(k.pt.x * across / frame.width), 0, across - 1);
        const int cy = std::clamp(static_cast<int>(k.pt.y * down / frame.height), 0, down - 1);
        int& inCell = taken[static_cast<std::size_t>(cy * across + cx)];
        if (inCell < share) {
            ++inCell;
            kept.push_back(k);
        } else {
            rest.push_back(k);
        }
    }
    for (std::size_t i = 0; i < rest.size() && static_cast<int>(kept.size()) < count; ++i) {
        kept.push_back(rest[i]);
    }
    return kept;
}

} // namespace

FeatureFinder::FeatureFinder(FeatureSettings settings_)
    : settings(settings_),
      orb(cv::ORB::create(settings.features * std::max(1, settings.oversampling), 1.2f,
                          settings.levels, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31,
                          settings.fastThreshold)) {}

Features FeatureFinder::Find(const cv::Mat& gray) const {
    Features out;
    if (settings.oversampling > 1) {
        orb->detect(gray, out.keypoints);
        out.keypoints = SpreadOut(std::move(out.keypoints), gray.size(), settings.features);
        orb->compute(gray, out.keypoints, out.descriptors);
    } else {
        orb->detectAndCompute(gray, cv::noArray(), out.keypoints, out.descriptors);
    }
    return out;
}

} // namespace platform

// The binary features (ORB) of a camera frame, or of a training view of a target, found the
// same way for both so that they can match.
#pragma once

#include <opencv2/features2d.hpp>
#include <vector>

namespace platform {

struct FeatureSettings {
    int features = 1000;
    int levels = 7;
    int fastThreshold = 12;
};

struct Features {
    std::vector<cv::KeyPoint> keypoints;
    cv::Mat descriptors; // CV_8U, 32 bytes a row
};

class FeatureFinder {
public:
    explicit FeatureFinder(FeatureSettings settings = {});
    Features Find(const cv::Mat& gray) const;

private:
    FeatureSettings settings;
    cv::Ptr<cv::ORB> orb;
};

} // namespace platform

// The binary features of a camera frame (ORB): found several times over, then thinned out
// evenly across the frame so that a busy background cannot take them all from a note.
#pragma once

#include <opencv2/features2d.hpp>
#include <vector>

namespace platform {

struct FeatureSettings {
    int features = 1000;
    int levels = 8;
    int fastThreshold = 12;
    // Features are first found this many times over, then thinned out.
    int oversampling = 4;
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

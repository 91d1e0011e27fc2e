/*
 * Wraps one ORB detector, set up once and used for each picture.
 */
#include "platform/ar/FeatureFinder.h"

namespace platform {
FeatureFinder::FeatureFinder(FeatureSettings settings_)
    : settings(settings_), orb(cv::ORB::create(settings.features, 1.2f, settings.levels, 31, 0, 2,
                                               cv::ORB::HARRIS_SCORE, 31, settings.fastThreshold)) {
}

Features FeatureFinder::Find(const cv::Mat& gray) const {
    Features out;
    orb->detectAndCompute(gray, cv::noArray(), out.keypoints, out.descriptors);
    return out;
}

} // namespace platform

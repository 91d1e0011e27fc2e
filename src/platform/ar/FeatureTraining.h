// Which of a target's candidate features are worth keeping: the picture is drawn in training
// views as a camera might show it (near and far, turned, tilted, blurred, noisy, lit more or
// less), the frames' own feature finder looks at each view, and a candidate scores a point each
// time it is the clear nearest match of a feature found at its own place, and loses one each
// time it is the clear nearest match of a feature elsewhere. Fewer, better features make
// matching both faster and surer.
#pragma once

#include "platform/ar/FeatureFinder.h"

#include <cstdint>
#include <opencv2/core.hpp>
#include <vector>

namespace platform {

struct TrainingSettings {
    int views = 20;
    std::uint64_t seed = 7;
    FeatureSettings features;
    int maxBits = 72;
    double ratio = 0.85;
};

// One score per candidate (row of `descriptors`; `points` in picture pixels, `pointIds` the
// place of each).
std::vector<float> TrainingScores(const cv::Mat& gray, const cv::Mat& descriptors,
                                  const std::vector<cv::Point2f>& points,
                                  const std::vector<int>& pointIds,
                                  const TrainingSettings& settings = {});

} // namespace platform

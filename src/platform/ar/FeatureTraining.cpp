#include "platform/ar/FeatureTraining.h"

#include "platform/ar/HammingMatcher.h"
#include "platform/ar/PlanarGeometry.h"
#include "platform/ar/SyntheticScene.h"
#include "platform/ar/TargetModel.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace platform {
namespace {

const cv::Size viewSize(640, 480);

// The picture as a camera might show it, over a plain textured background.
cv::Mat DrawView(const cv::Mat& picture, const cv::Mat& background, const cv::Matx33d& homography,
                 cv::RNG& rng) {
    cv::Mat view = background.clone();
    const Quad corners = ProjectCorners(homography, picture.size());
    const double scale = DrawnWidth(corners) / picture.cols;
    cv::Mat source = picture;
    cv::Matx33d toView = homography;
    if (scale < 0.5) {
        const double factor = std::max(2.0 * scale, 16.0 / picture.cols);
        cv::resize(picture, source, cv::Size(), factor, factor, cv::INTER_AREA);
        toView = homography * ResizeMapping(factor).inv();
    }
    cv::warpPerspective(source, view, toView, view.size(), cv::INTER_LINEAR,
                        cv::BORDER_TRANSPARENT);
    view.convertTo(view, -1, rng.uniform(0.75, 1.25), rng.uniform(-15.0, 15.0));
    const double blur = rng.uniform(0.0, 1.3);
    if (blur > 0.2) {
        cv::GaussianBlur(view, view, cv::Size(0, 0), blur);
    }
    cv::Mat noise(view.size(), CV_16S);
    rng.fill(noise, cv::RNG::NORMAL, 0.0, rng.uniform(1.5, 5.0));
    cv::Mat wide;
    view.convertTo(wide, CV_16S);
    wide += noise;
    wide.convertTo(view, CV_8U);
    return view;
}

} // namespace

std::vector<float> TrainingScores(const cv::Mat& gray, const cv::Mat& descriptors,
                                  const std::vector<cv::Point2f>& points,
                                  const std::vector<int>& pointIds,
                                  const TrainingSettings& settings) {
    std::vector<float> scores(points.size(), 0.0f);
    TargetModel candidates;
    candidates.descriptors = descriptors;
    candidates.pointIds = pointIds;
    const HammingMatcher matcher({&candidates}, HashSettings{1, 0});
    const FeatureFinder finder(settings.features);
    const CameraIntrinsics intrinsics = IntrinsicsFor(viewSize.width, viewSize.height);
    cv::RNG rng(settings.seed);

    cv::Mat background;
    cv::cvtColor(TableTopBackground(viewSize, settings.seed), background, cv::COLOR_BGR2GRAY);
    for (int v = 0; v < settings.views; ++v) {
        // Small notes are the hard ones: sizes spread evenly on a log scale, 12 to 100 %.
        NotePlacement at;
        at.width = viewSize.width * std::exp(rng.uniform(std::log(0.12), 0.0));
        at.rotation = rng.uniform(0.0, 360.0);
        at.tilt = rng.uniform(0.0, 65.0);
        at.tiltDirection = rng.uniform(0.0, 360.0);
        at.centre = {viewSize.width / 2.0 + rng.uniform(-60.0, 60.0),
                     viewSize.height / 2.0 + rng.uniform(-40.0, 40.0)};
        const cv::Matx33d homography = PlacementHomography(at, gray.size(), intrinsics);
        const cv::Mat view = DrawView(gray, background, homography, rng);
        const Features seen = finder.Find(view);
        if (seen.descriptors.empty()) {
            continue;
        }
        const NearestFeatures nearest = matcher.Match(seen.descriptors);
        for (int q = 0; q < seen.descriptors.rows; ++q) {
            const NearestFeatures::Entry& e = nearest.At(q, 0);
            if (e.best < 0 || e.bestBits > settings.maxBits ||
                e.bestBits >= settings.ratio * e.secondBits) {
                continue;
            }
            const cv::KeyPoint& key = seen.keypoints[static_cast<std::size_t>(q)];
            const double reach = 3.0 * std::pow(1.2, key.octave);
            const cv::Point2f at = Project(homography, points[static_cast<std::size_t>(e.best)]);
            scores[static_cast<std::size_t>(e.best)] +=
                cv::norm(at - key.pt) <= reach ? 1.0f : -1.0f;
        }
    }
    return scores;
}

} // namespace platform

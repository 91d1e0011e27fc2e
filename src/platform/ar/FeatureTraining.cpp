/*
 * Scores candidate features by drawing the target in random poses and checking where the matches
 * land. Each view gets a placement, whose homography both draws the picture and later predicts
 * where a candidate should appear. Features found in the view are matched against the candidates,
 * and each clear match is then judged by its distance from that prediction. One seeded generator
 * drives noise, placement and lighting, so adding or removing a draw changes the views after it.
 */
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

// The picture at halving sizes, so that a small view is drawn from a copy near its own size.
std::vector<cv::Mat> Halvings(const cv::Mat& picture) {
    // The full picture is always level 0, which DrawView relies on; halving stops once a copy is
    // 64 pixels wide or less.
    std::vector<cv::Mat> levels{picture};
    while (levels.back().cols > 64) {
        cv::Mat half;
        cv::resize(levels.back(), half, cv::Size(), 0.5, 0.5, cv::INTER_AREA);
        levels.push_back(half);
    }
    return levels;
}

// The picture as a camera might show it, over a plain textured background.
cv::Mat DrawView(const std::vector<cv::Mat>& halvings, const cv::Mat& background,
                 const std::vector<cv::Mat>& noises, const cv::Matx33d& homography, cv::RNG& rng) {
    cv::Mat view = background.clone();
    const cv::Mat& picture = halvings[0];
    const double scale = DrawnWidth(ProjectCorners(homography, picture.size())) / picture.cols;
    std::size_t level = 0;
    // Picks the smallest copy that still needs no enlarging. A picture 1000 pixels wide drawn at
    // 200 has scale 0.2: 0.4 and 0.8 pass, 1.6 does not, so level 2, 250 pixels wide, is used.
    while (level + 1 < halvings.size() && scale * (1 << (level + 1)) <= 1.0) {
        ++level;
    }
    // The homography expects full-size picture pixels, so the copy's pixels are first mapped back
    // to that size.
    const cv::Matx33d toView = homography * ResizeMapping(std::pow(0.5, level)).inv();
    // The transparent border leaves the cloned background standing wherever the note does not
    // reach.
    cv::warpPerspective(halvings[level], view, toView, view.size(), cv::INTER_LINEAR,
                        cv::BORDER_TRANSPARENT);
    view.convertTo(view, -1, rng.uniform(0.75, 1.25), rng.uniform(-15.0, 15.0));
    const double blur = rng.uniform(0.0, 1.3);
    if (blur > 0.2) {
        cv::GaussianBlur(view, view, cv::Size(0, 0), blur);
    }
    // Noise goes below zero, so it is added in signed 16-bit; the conversion back clamps to
    // 0..255.
    cv::Mat wide;
    view.convertTo(wide, CV_16S);
    wide += noises[static_cast<std::size_t>(rng.uniform(0, static_cast<int>(noises.size())))] *
            rng.uniform(1.5, 5.0);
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
    const HammingMatcher matcher({&candidates});
    const FeatureFinder finder(settings.features);
    const CameraIntrinsics intrinsics = IntrinsicsFor(viewSize.width, viewSize.height);
    cv::RNG rng(settings.seed);

    cv::Mat background;
    cv::cvtColor(TableTopBackground(viewSize, settings.seed), background, cv::COLOR_BGR2GRAY);
    const std::vector<cv::Mat> halvings = Halvings(gray);
    // A few fields of unit noise, drawn once and scaled per view.
    std::vector<cv::Mat> noises(3);
    for (cv::Mat& noise : noises) {
        noise.create(viewSize, CV_16S);
        rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
    }
    for (int v = 0; v < settings.views; ++v) {
        // Small notes are the hard ones: sizes spread evenly on a log scale, 12 to 100 %.
        NotePlacement at;
        // The middle of the log range gives a share of about 0.35, or 222 of 640 pixels, so about
        // half the views show the note smaller than that.
        at.width = viewSize.width * std::exp(rng.uniform(std::log(0.12), 0.0));
        at.rotation = rng.uniform(0.0, 360.0);
        at.tilt = rng.uniform(0.0, 65.0);
        at.tiltDirection = rng.uniform(0.0, 360.0);
        at.centre = {viewSize.width / 2.0 + rng.uniform(-60.0, 60.0),
                     viewSize.height / 2.0 + rng.uniform(-40.0, 40.0)};
        const cv::Matx33d homography = PlacementHomography(at, gray.size(), intrinsics);
        const cv::Mat view = DrawView(halvings, background, noises, homography, rng);
        const Features seen = finder.Find(view);
        if (seen.descriptors.empty()) {
            continue;
        }
        const NearestFeatures nearest = matcher.Match(seen.descriptors);
        for (int q = 0; q < seen.descriptors.rows; ++q) {
            const NearestFeatures::Entry& e = nearest.At(q, 0);
            // Drops weak and ambiguous matches. With the default ratio, 40 bits against a second
            // best of 50 passes, since the limit is 42.5, while 44 does not.
            if (e.best < 0 || e.bestBits > settings.maxBits ||
                e.bestBits >= settings.ratio * e.secondBits) {
                continue;
            }
            const cv::KeyPoint& key = seen.keypoints[static_cast<std::size_t>(q)];
            // Keypoints from coarser levels are placed less exactly, so the tolerance grows with
            // the octave: 3 pixels at octave 0, about 9 at octave 6.
            const double reach = 3.0 * std::pow(1.2, key.octave);
            const cv::Point2f at = Project(homography, points[static_cast<std::size_t>(e.best)]);
            // Several features of one view may match the same candidate, so a score can move by
            // more than 1 per view. Unmatched candidates stay at 0.
            scores[static_cast<std::size_t>(e.best)] +=
                cv::norm(at - key.pt) <= reach ? 1.0f : -1.0f;
        }
    }
    return scores;
}

} // namespace platform

// Finds targets in one frame from nothing: binary features of the frame matched against every
// target at once, votes per target from the ratio test, a robust homography (MAGSAC) for the
// best-voted targets, then acceptance only of a plausible quadrilateral whose warped-back
// picture correlates with its own target clearly better than with any other.
#pragma once

#include "platform/ar/FeatureFinder.h"
#include "platform/ar/FramePyramid.h"
#include "platform/ar/HammingMatcher.h"
#include "platform/ar/PlanarGeometry.h"
#include "platform/ar/TargetModel.h"
#include "platform/ar/TemplateCheck.h"

#include <memory>
#include <vector>

namespace platform {

struct Detection {
    int target = -1;        // index into the detector's targets
    cv::Matx33d homography; // picture pixels to frame pixels
    Quad corners;
    double score = 0.0;  // correlation with the target's own template
    double margin = 0.0; // over the closest other target, where the two differ
    int inliers = 0;
};

struct DetectorSettings {
    FeatureSettings features;
    double ratio = 0.8;        // across all targets: votes
    double ratioWithin = 0.85; // within one target: correspondences for its homography
    int maxBits = 72;
    int minVotes = 5;
    int maxCandidates = 6;
    int minInliers = 10;
    double minScore = 0.55;
    double minMargin = 0.15;
    // Of the textured parts of the target, the share that must lie inside the frame: a note
    // mostly outside it gives too little to check.
    double minVisibleShare = 0.5;
    HashSettings hash;
    // A note a few dozen pixels across shows ORB too little: when the frame as it is gives no
    // find and nothing is followed, it is looked at again this many times larger, with the
    // features below. At 1 or less there is no second look.
    double closerLook = 2.0;
    FeatureSettings closerFeatures{1000, 3, 12};
};

class TargetDetector {
public:
    explicit TargetDetector(DetectorSettings settings = {});

    // The models stay owned by the caller and must outlive their use here.
    void SetTargets(std::vector<const TargetModel*> models);
    const std::vector<const TargetModel*>& Targets() const { return models; }

    // Finds, best first, at most one per target and none overlapping another. Places in
    // `skip` (already tracked notes) are not searched for new finds.
    std::vector<Detection> Detect(const FramePyramid& frame,
                                  const std::vector<Quad>& skip = {}) const;

    // The correlation check alone: the score for `target` (its cells weighed by how much they
    // set it apart) and its margin over the others.
    void Score(const FramePyramid& frame, int target, Detection& detection) const;

    std::size_t MemoryBytes() const { return matcher.MemoryBytes(); }

private:
    // Best-voted targets whose homography and check pass, from the features of the frame.
    std::vector<Detection> Candidates(const FramePyramid& frame, const Features& features,
                                      const std::vector<Quad>& skip) const;

    DetectorSettings settings;
    FeatureFinder finder;
    FeatureFinder closerFinder;
    std::vector<const TargetModel*> models;
    HammingMatcher matcher;
    // weights[a * count + b]: where targets a and b differ.
    std::vector<CellWeights> weights;
    // Per target: where it differs from the others.
    std::vector<CellWeights> distinct;
};

} // namespace platform

/*
 * Finds known targets in a frame without knowing where they were before. Detect hands the frame's
 * features to Candidates, which votes for likely targets, fits a homography to the matches of each
 * and has Score compare the warped frame with the stored cells. What passes is sorted by score and
 * thinned out where detections overlap. SetTargets must come first: it prepares the matcher and
 * the tables comparing targets, which share its order, and Detection::target is an index into that
 * order.
 */
#include "platform/ar/TargetDetector.h"

#include "platform/ar/TemplateAlignment.h"
#include "platform/ar/TemplateCheck.h"

#include <algorithm>
#include <numeric>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace platform {

TargetDetector::TargetDetector(DetectorSettings settings_)
    : settings(settings_), finder(settings.features), closerFinder(settings.closerFeatures) {}

void TargetDetector::SetTargets(std::vector<const TargetModel*> models_) {
    // Pointers are kept, not models, so the models must outlive their use here.
    models = std::move(models_);
    matcher = HammingMatcher(models, settings.hash);
    weights.clear();
    distinct.clear();
    for (std::size_t a = 0; a < models.size(); ++a) {
        std::vector<CellWeights> againstOthers;
        for (std::size_t b = 0; b < models.size(); ++b) {
            // One row per target: target t against other o is at t * count + o, so of 3 targets, 1
            // against 2 is at 5. The entry of a target against itself keeps that arithmetic simple
            // and is left out of `againstOthers`.
            weights.push_back(DifferenceWeights(models[a]->verifyCells, models[b]->verifyCells));
            if (a != b) {
                againstOthers.push_back(weights.back());
            }
        }
        distinct.push_back(Distinctness(againstOthers));
    }
}

void TargetDetector::Score(const FramePyramid& frame, int target, Detection& detection) const {
    const TargetModel& model = *models[static_cast<std::size_t>(target)];
    const CheckCells cells = WarpForCheck(frame, detection.homography, model.pictureSize);
    const CellScores own = CompareCells(cells, model.verifyCells);
    // When too little of the target can be compared, the score is zero however well the rest
    // agrees.
    detection.score =
        ComparableShare(cells, model.verifyCells) >= settings.minVisibleShare
            ? MatchScore(own, cells, model.verifyCells, &distinct[static_cast<std::size_t>(target)])
            : 0.0;
    // The loop lowers this to the margin over the closest rival. With a single target there is no
    // rival and 2.0 remains.
    detection.margin = 2.0;
    const std::size_t count = models.size();
    for (std::size_t other = 0; other < count; ++other) {
        if (static_cast<int>(other) == target) {
            continue;
        }
        const CellScores theirs = CompareCells(cells, models[other]->verifyCells);
        detection.margin = std::min(
            detection.margin,
            MarginOver(own, theirs, weights[static_cast<std::size_t>(target) * count + other],
                       cells, model.verifyCells));
    }
}

std::vector<Detection> TargetDetector::Detect(const FramePyramid& frame,
                                              const std::vector<Quad>& skip) const {
    std::vector<Detection> found;
    if (models.empty()) {
        return found;
    }
    std::vector<Detection> accepted = Candidates(frame, finder.Find(frame.levels[0]), skip);
    // The second search on an enlarged frame costs more, so it runs just when the first found
    // nothing and there are no areas to skip.
    if (accepted.empty() && skip.empty() && settings.closerLook > 1.0) {
        cv::Mat larger;
        cv::resize(frame.levels[0], larger, cv::Size(), settings.closerLook, settings.closerLook,
                   cv::INTER_LINEAR);
        Features closer = closerFinder.Find(larger);
        const float back = static_cast<float>(1.0 / settings.closerLook);
        for (cv::KeyPoint& k : closer.keypoints) {
            // Candidates works in frame pixels: at an enlargement of 2, a feature at (200, 100)
            // goes back to (100, 50).
            k.pt *= back;
        }
        accepted = Candidates(frame, closer, skip);
    }
    // Best first, so that of two overlapping detections the one with the higher score is kept.
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const Detection& a, const Detection& b) { return a.score > b.score; });
    for (const Detection& d : accepted) {
        const bool overlaps = std::any_of(found.begin(), found.end(), [&](const Detection& f) {
            return OverlapShare(d.corners, f.corners) > 0.15 ||
                   OverlapShare(f.corners, d.corners) > 0.15;
        });
        if (!overlaps) {
            found.push_back(d);
        }
    }
    return found;
}

std::vector<Detection> TargetDetector::Candidates(const FramePyramid& frame,
                                                  const Features& features,
                                                  const std::vector<Quad>& skip) const {
    std::vector<Detection> accepted;
    const std::vector<cv::KeyPoint>& keypoints = features.keypoints;
    const cv::Mat& descriptors = features.descriptors;
    if (keypoints.size() < 8) {
        return accepted;
    }
    const NearestFeatures nearest = matcher.Match(descriptors);
    const int targetCount = static_cast<int>(models.size());

    // Votes: a frame feature counts for the target it matches clearly better than any other
    // place of any target.
    std::vector<int> votes(models.size(), 0);
    for (int q = 0; q < descriptors.rows; ++q) {
        int bestTarget = -1;
        int bestBits = 257;
        for (int t = 0; t < targetCount; ++t) {
            // On a tie the earlier target stays, but the feature then has an equally good second
            // match and wins no vote with a ratio of 1 or less.
            if (nearest.At(q, t).bestBits < bestBits) {
                bestBits = nearest.At(q, t).bestBits;
                bestTarget = t;
            }
        }
        if (bestTarget < 0 || bestBits > settings.maxBits) {
            continue;
        }
        // The runner-up is either another place on the same target or the best place on another
        // one, whichever is closer.
        int secondBits = nearest.At(q, bestTarget).secondBits;
        for (int t = 0; t < targetCount; ++t) {
            if (t != bestTarget) {
                secondBits = std::min(secondBits, nearest.At(q, t).bestBits);
            }
        }
        // With a ratio of 0.8, for example, 40 bits against 60 counts (below 48), but 40 against
        // 45 does not (36).
        if (bestBits < settings.ratio * secondBits) {
            ++votes[static_cast<std::size_t>(bestTarget)];
        }
    }
    std::vector<int> order(models.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return votes[static_cast<std::size_t>(a)] > votes[static_cast<std::size_t>(b)];
    });

    // Each target is tried at most once, so a call gives at most one detection per target. The
    // order is by falling votes, which is why too few votes end the loop instead of skipping one
    // target.
    for (int rank = 0; rank < std::min(settings.maxCandidates, targetCount); ++rank) {
        const int t = order[static_cast<std::size_t>(rank)];
        if (votes[static_cast<std::size_t>(t)] < settings.minVotes) {
            break;
        }
        const TargetModel& model = *models[static_cast<std::size_t>(t)];
        std::vector<cv::Point2f> from;
        std::vector<cv::Point2f> to;
        for (int q = 0; q < descriptors.rows; ++q) {
            const NearestFeatures::Entry& e = nearest.At(q, t);
            // Other targets are ignored here, unlike in the vote: a feature that several targets
            // share still helps to place this one. A negative `best` means there is no match to
            // look up.
            if (e.best >= 0 && e.bestBits <= settings.maxBits &&
                e.bestBits < settings.ratioWithin * e.secondBits) {
                from.push_back(model.points[static_cast<std::size_t>(e.best)]);
                to.push_back(keypoints[static_cast<std::size_t>(q)].pt);
            }
        }
        if (static_cast<int>(from.size()) < settings.minInliers) {
            continue;
        }
        std::vector<uchar> inliers;
        // Matches may miss by up to 4 pixels and still count as inliers; the search stops after
        // 1000 rounds or at 99.5 % confidence.
        const cv::Mat h = cv::findHomography(from, to, cv::USAC_MAGSAC, 4.0, inliers, 1000, 0.995);
        if (h.empty()) {
            continue;
        }
        Detection d;
        d.target = t;
        d.inliers = static_cast<int>(std::count(inliers.begin(), inliers.end(), uchar{1}));
        d.homography = Normalized(cv::Matx33d(h));
        d.corners = ProjectCorners(d.homography, model.pictureSize);
        // Enough matches can still agree on a folded or absurd shape, so the corners are checked
        // as well.
        if (d.inliers < settings.minInliers || !IsPlausibleQuad(d.corners, frame.Size())) {
            continue;
        }
        const bool overlapsTracked = std::any_of(skip.begin(), skip.end(), [&](const Quad& q) {
            return OverlapShare(d.corners, q) > 0.1 || OverlapShare(q, d.corners) > 0.1;
        });
        if (overlapsTracked) {
            continue;
        }
        // A first check on the rough homography spares aligning what is plainly wrong.
        Score(frame, t, d);
        // The limits are looser than the final ones because alignment may still raise both values:
        // with a minScore of 0.5, a rough score of 0.3 goes on.
        if (d.score < settings.minScore * 0.6 || d.margin < settings.minMargin * 0.5) {
            continue;
        }
        // Aligning with the target's picture sharpens the corners; it is kept unless it made
        // the match clearly worse (it lost its way on a steep view). The score is too coarse to
        // tell a pixel of difference, so a small drop is no reason to refuse it.
        if (const auto aligned = AlignWithTarget(frame, model, d.homography)) {
            // The copy keeps the target and the inlier count of the rough fit; homography,
            // corners, score and margin are replaced.
            Detection refined = d;
            refined.homography = aligned->homography;
            refined.corners = ProjectCorners(refined.homography, model.pictureSize);
            if (IsPlausibleQuad(refined.corners, frame.Size())) {
                Score(frame, t, refined);
                if (refined.score >= d.score - 0.1) {
                    d = refined;
                }
            }
        }
        // The full limits hold for whichever version was kept, also when alignment failed or was
        // refused.
        if (d.score >= settings.minScore && d.margin >= settings.minMargin) {
            accepted.push_back(d);
        }
    }
    return accepted;
}

} // namespace platform

#include "platform/ar/TrackingPipeline.h"

#include "platform/ar/FrameToFrame.h"
#include "platform/ar/TemplateAlignment.h"
#include "platform/ar/TemplateCheck.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace platform {

TrackingPipeline::TrackingPipeline(PipelineSettings settings_)
    : settings(settings_), detector(settings_.detector) {}

void TrackingPipeline::RebuildDetector() {
    std::vector<const TargetModel*> raw;
    for (const auto& model : models) {
        raw.push_back(model.get());
    }
    detector.SetTargets(std::move(raw));
}

int TrackingPipeline::AddTarget(std::shared_ptr<const TargetModel> model) {
    models.push_back(std::move(model));
    RebuildDetector();
    return static_cast<int>(models.size()) - 1;
}

void TrackingPipeline::ReplaceTarget(int index, std::shared_ptr<const TargetModel> model) {
    models.at(static_cast<std::size_t>(index)) = std::move(model);
    std::erase_if(tracks, [&](const Track& t) { return t.target == index; });
    RebuildDetector();
}

void TrackingPipeline::RemoveTarget(int index) {
    models.erase(models.begin() + index);
    std::erase_if(tracks, [&](const Track& t) { return t.target == index; });
    for (Track& t : tracks) {
        if (t.target > index) {
            --t.target;
            --t.smoothed.target;
        }
    }
    RebuildDetector();
}

void TrackingPipeline::Reset() {
    tracks.clear();
    previous.reset();
}

namespace {

// Frames wider than this are looked at scaled down to `workingWidth`: the work stays that of a
// 640-pixel frame, and the answers are given in the frame's own pixels.
constexpr int maxWorkingWidth = 960;
constexpr int workingWidth = 640;

// The frame to work on, and the mapping from its pixels to the given frame's.
cv::Mat Working(const cv::Mat& gray, cv::Matx33d& toFrame) {
    CV_Assert(gray.type() == CV_8U);
    if (gray.cols <= maxWorkingWidth) {
        toFrame = cv::Matx33d::eye();
        return gray;
    }
    const double scale = static_cast<double>(workingWidth) / gray.cols;
    cv::Mat small;
    cv::resize(gray, small, cv::Size(), scale, scale, cv::INTER_AREA);
    toFrame = ResizeMapping(scale).inv();
    return small;
}

} // namespace

std::vector<Detection> TrackingPipeline::DetectOnce(const cv::Mat& gray) const {
    cv::Matx33d toFrame;
    std::vector<Detection> found = detector.Detect(BuildFramePyramid(Working(gray, toFrame)));
    for (Detection& d : found) {
        d.homography = Normalized(toFrame * d.homography);
        d.corners = ProjectCorners(d.homography, Target(d.target).pictureSize);
    }
    return found;
}

bool TrackingPipeline::Accept(Track& track, const FramePyramid& now, const cv::Matx33d& measured) {
    const TargetModel& model = *models[static_cast<std::size_t>(track.target)];
    if (!IsPlausibleQuad(ProjectCorners(measured, model.pictureSize), now.Size())) {
        return false;
    }
    // A note not yet found must look as good as a find to agree with it; a found one may look
    // worse for a while (blur, glare, a hand) but never more like another side than its own.
    Detection check;
    check.homography = measured;
    detector.Score(now, track.target, check);
    const bool good = track.found ? check.score >= settings.followScore && check.margin > 0.0
                                  : check.score >= settings.detector.minScore &&
                                        check.margin >= settings.detector.minMargin;
    if (!good) {
        return false;
    }
    track.motion = Normalized(measured * track.homography.inv());
    track.homography = measured;
    return true;
}

bool TrackingPipeline::Follow(Track& track, FramePyramid& now) {
    const TargetModel& model = *models[static_cast<std::size_t>(track.target)];
    // Aligning the target's own picture with the frame, from where the note's last motion puts
    // it, keeps the corners from drifting.
    const cv::Matx33d guess = track.motion * track.homography;
    if (const auto aligned = AlignWithTarget(now, model, guess)) {
        if (Accept(track, now, aligned->homography)) {
            return true;
        }
    }
    // Too fast, blurred or lit differently for that: follow the note from the previous frame,
    // which looks much more like this one, then align from there.
    if (!previous) {
        return false;
    }
    if (previous->flow.empty()) {
        BuildFlowPyramid(*previous);
    }
    if (now.flow.empty()) {
        BuildFlowPyramid(now);
    }
    const auto followed = FollowTarget(*previous, now, model, track.homography, guess);
    if (!followed) {
        return false;
    }
    if (const auto aligned = AlignWithTarget(now, model, *followed)) {
        if (Accept(track, now, aligned->homography)) {
            return true;
        }
    }
    return Accept(track, now, *followed);
}

void TrackingPipeline::Smooth(Track& track, double seconds) {
    const TargetModel& model = *models[static_cast<std::size_t>(track.target)];
    const Quad raw = ProjectCorners(track.homography, model.pictureSize);
    double values[8];
    for (int i = 0; i < 4; ++i) {
        values[2 * i] = raw[static_cast<std::size_t>(i)].x;
        values[2 * i + 1] = raw[static_cast<std::size_t>(i)].y;
    }
    const std::vector<double>& out = track.smoother.Filter(values, seconds);
    Quad corners;
    for (int i = 0; i < 4; ++i) {
        corners[static_cast<std::size_t>(i)] =
            cv::Point2f(static_cast<float>(out[static_cast<std::size_t>(2 * i)]),
                        static_cast<float>(out[static_cast<std::size_t>(2 * i + 1)]));
    }
    const auto w = static_cast<float>(model.pictureSize.width);
    const auto h = static_cast<float>(model.pictureSize.height);
    const std::vector<cv::Point2f> pictureCorners = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    track.smoothed.target = track.target;
    track.smoothed.corners = corners;
    track.smoothed.homography = cv::Matx33d(cv::getPerspectiveTransform(
        pictureCorners, std::vector<cv::Point2f>(corners.begin(), corners.end())));
}

FrameReport TrackingPipeline::Process(const cv::Mat& gray, double seconds) {
    FrameReport report;
    std::vector<int> foundNow;
    std::vector<int> lostNow;
    if (gray.size() != frameSize) {
        // Another camera, or the same one at another size: what was followed is lost.
        for (const Track& track : tracks) {
            if (track.found) {
                lostNow.push_back(track.target);
            }
        }
        tracks.clear();
        previous.reset();
        frameSize = gray.size();
    }
    cv::Matx33d toFrame;
    FramePyramid now = BuildFramePyramid(Working(gray, toFrame));
    ++frameCount;

    for (Track& track : tracks) {
        if (Follow(track, now)) {
            ++track.agreeing;
            track.failing = 0;
            if (!track.found && track.agreeing >= settings.foundAfter) {
                track.found = true;
                foundNow.push_back(track.target);
            }
        } else {
            track.agreeing = 0;
            ++track.failing;
            // Keeps its last place while it may still come back.
            track.motion = cv::Matx33d::eye();
        }
    }
    // A note not yet found is dropped at its first failure, a found one after a few.
    std::erase_if(tracks, [&](const Track& t) {
        const bool drop = t.found ? t.failing >= settings.lostAfter : t.failing > 0;
        if (drop && t.found) {
            lostNow.push_back(t.target);
        }
        return drop;
    });

    const bool anyFailing =
        std::any_of(tracks.begin(), tracks.end(), [](const Track& t) { return t.failing > 0; });
    const bool due = tracks.empty() || anyFailing || frameCount % settings.detectEvery == 0;
    if (due && !models.empty()) {
        report.detectionRan = true;
        std::vector<Quad> followed;
        for (const Track& t : tracks) {
            if (t.failing == 0) {
                followed.push_back(ProjectCorners(t.homography, Target(t.target).pictureSize));
            }
        }
        for (const Detection& d : detector.Detect(now, followed)) {
            auto same = std::find_if(tracks.begin(), tracks.end(),
                                     [&](const Track& t) { return t.target == d.target; });
            if (same != tracks.end()) {
                // A note that could not be followed is picked up again where it was found.
                if (same->failing > 0) {
                    same->homography = d.homography;
                    same->motion = cv::Matx33d::eye();
                    same->failing = 0;
                }
                continue;
            }
            // A failing note keeps its place: nothing new is found over it until it is lost.
            const bool overFailing = std::any_of(tracks.begin(), tracks.end(), [&](const Track& t) {
                return t.failing > 0 &&
                       OverlapShare(d.corners, ProjectCorners(t.homography,
                                                              Target(t.target).pictureSize)) > 0.15;
            });
            if (overFailing || static_cast<int>(tracks.size()) >= settings.maxTracked) {
                continue;
            }
            Track fresh;
            fresh.target = d.target;
            fresh.homography = d.homography;
            fresh.agreeing = 1;
            fresh.smoother = OneEuroFilter(settings.smoothing);
            if (settings.foundAfter <= 1) {
                fresh.found = true;
                foundNow.push_back(fresh.target);
            }
            tracks.push_back(std::move(fresh));
        }
    }

    for (Track& track : tracks) {
        if (track.found && track.failing == 0) {
            Smooth(track, seconds);
        }
    }
    std::sort(foundNow.begin(), foundNow.end());
    std::sort(lostNow.begin(), lostNow.end());
    for (int t : foundNow) {
        report.events.push_back({PipelineEvent::Kind::Found, t});
    }
    for (int t : lostNow) {
        report.events.push_back({PipelineEvent::Kind::Lost, t});
    }
    for (const Track& track : tracks) {
        if (track.found) {
            TrackedNote note = track.smoothed;
            note.homography = Normalized(toFrame * note.homography);
            note.corners = ProjectCorners(note.homography, Target(note.target).pictureSize);
            report.tracked.push_back(note);
        }
    }
    std::sort(report.tracked.begin(), report.tracked.end(),
              [](const TrackedNote& a, const TrackedNote& b) { return a.target < b.target; });
    previous = std::move(now);
    return report;
}

std::size_t TrackingPipeline::MemoryBytes() const {
    std::size_t bytes = detector.MemoryBytes();
    for (const auto& model : models) {
        bytes += model->MemoryBytes();
    }
    return bytes;
}

} // namespace platform

// The tracker's work on a run of camera frames, on one thread and without any clock: detection
// while nothing is tracked and every few frames while tracking, each found note then followed
// frame to frame and aligned with its target, found after a few agreeing frames and lost after
// a few failing ones, each reported once, and its corners smoothed. The same frames always give
// the same reports.
#pragma once

#include "platform/ar/FramePyramid.h"
#include "platform/ar/OneEuroFilter.h"
#include "platform/ar/TargetDetector.h"
#include "platform/ar/TargetModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PipelineSettings {
    DetectorSettings detector;
    // Frames of a note that agree (the find, then followed and checked) before it is found.
    int foundAfter = 2;
    // Frames in a row on which a found note cannot be followed before it is lost.
    int lostAfter = 4;
    // While notes are tracked, look for more every this many frames.
    int detectEvery = 5;
    int maxTracked = 6;
    // Lowest correlation with its own target for a followed note once found (before, it must
    // pass the detector's own minimum).
    double followScore = 0.45;
    OneEuroSettings smoothing{1.0, 0.4, 3.0};
};

struct TrackedNote {
    int target = -1;
    // Smoothed: picture pixels to frame pixels, and the corners it gives.
    cv::Matx33d homography;
    Quad corners;
};

struct PipelineEvent {
    enum class Kind { Found, Lost };
    Kind kind = Kind::Found;
    int target = -1;
};

struct FrameReport {
    // Found and lost in this frame, in target order within each kind (founds first).
    std::vector<PipelineEvent> events;
    // Every found note, in target order.
    std::vector<TrackedNote> tracked;
    bool detectionRan = false;
};

class TrackingPipeline {
public:
    explicit TrackingPipeline(PipelineSettings settings = {});

    // Targets by index, in the order added. Replacing or removing a target forgets its track
    // without a report (the target is gone).
    int AddTarget(std::shared_ptr<const TargetModel> model);
    void ReplaceTarget(int index, std::shared_ptr<const TargetModel> model);
    void RemoveTarget(int index);
    int TargetCount() const { return static_cast<int>(models.size()); }
    const TargetModel& Target(int index) const { return *models[static_cast<std::size_t>(index)]; }

    // One frame of a sequence; `seconds` since the previous one (for smoothing), not positive
    // for a thirtieth. A frame wider than 960 pixels is looked at scaled down to 640; a frame
    // of another size than the last one starts afresh: every note found is reported lost.
    FrameReport Process(const cv::Mat& gray, double seconds = 0.0);
    // A fresh look at one frame, with no memory of others and nothing smoothed (large frames
    // scaled down as in Process).
    std::vector<Detection> DetectOnce(const cv::Mat& gray) const;

    // Forgets every track without reports (a camera that stopped).
    void Reset();

    std::size_t MemoryBytes() const;

private:
    struct Track {
        int target = -1;
        cv::Matx33d homography;                  // latest measured
        cv::Matx33d motion = cv::Matx33d::eye(); // last frame-to-frame change, for the guess
        int agreeing = 0;
        int failing = 0;
        bool found = false;
        OneEuroFilter smoother;
        TrackedNote smoothed;
    };

    void RebuildDetector();
    bool Follow(Track& track, FramePyramid& now);
    bool Accept(Track& track, const FramePyramid& now, const cv::Matx33d& measured);
    void Smooth(Track& track, double seconds);

    PipelineSettings settings;
    std::vector<std::shared_ptr<const TargetModel>> models;
    TargetDetector detector;
    std::vector<Track> tracks;
    // The previous frame; its flow levels are built only when a note must be followed from it.
    std::optional<FramePyramid> previous;
    cv::Size frameSize;
    long frameCount = 0;
};

} // namespace platform

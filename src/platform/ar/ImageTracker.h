// The camera-based image tracker: pictures registered as named targets, and found / lost / pose
// reports about them, collected once per frame.
#pragma once

#include "platform/ar/TrackerReport.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ImageTarget {
    std::string name;
    // The picture to recognise, as the registering component gives it.
    std::string picturePath;
    // Of the printed picture, in scene units; scales what is placed on the target.
    float physicalWidth = 1.0f;
};

class ImageTracker {
public:
    virtual ~ImageTracker() = default;

    // Registers a target; a target of the same name is replaced (a scene registers its targets
    // again each time it opens). Throws TrackerError for an empty name or a width that is not
    // positive.
    virtual void AddTarget(const ImageTarget& target) = 0;
    // Forgets a target (nothing when there is none of that name).
    virtual void RemoveTarget(std::string_view name) = 0;
    // In the order they were first added.
    virtual const std::vector<ImageTarget>& Targets() const = 0;

    // Called once per frame. Found and lost come once per change of tracking state; every
    // tracked target has a pose each frame, after the found and lost reports.
    virtual std::vector<TrackerReport> Poll() = 0;
};

using TrackerReportSink = std::function<void(const TrackerReport&)>;

// Polls and hands each report to `sink`, in order.
void PollInto(ImageTracker& tracker, const TrackerReportSink& sink);

// The checks of AddTarget, for the trackers to share: throws TrackerError.
void ValidateTarget(const ImageTarget& target);

} // namespace platform

/*
 * Passes one poll's reports to a callback in order, and checks a target before it is registered.
 */
#include "platform/ar/ImageTracker.h"

#include "platform/ar/TrackerError.h"

#include <cmath>

namespace platform {

void PollInto(ImageTracker& tracker, const TrackerReportSink& sink) {
    for (const TrackerReport& report : tracker.Poll()) {
        sink(report);
    }
}

void ValidateTarget(const ImageTarget& target) {
    if (target.name.empty()) {
        throw TrackerError("image target without a name");
    }
    // The finite test also catches NaN, which the comparison alone would let through.
    if (!std::isfinite(target.physicalWidth) || target.physicalWidth <= 0.0f) {
        throw TrackerError("image target " + target.name + ": width must be positive");
    }
}

} // namespace platform

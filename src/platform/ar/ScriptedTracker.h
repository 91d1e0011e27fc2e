// The image tracker of tests and headless scripts: reports come from the script instead of a
// camera, with the same rules as the real tracker (known targets only, found and lost once per
// change, a pose every tracked frame).
#pragma once

#include "platform/ar/ImageTracker.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class ScriptedTracker final : public ImageTracker {
public:
    void AddTarget(const ImageTarget& target) override;
    void RemoveTarget(std::string_view name) override;
    const std::vector<ImageTarget>& Targets() const override { return targets; }
    std::vector<TrackerReport> Poll() override;

    // Queues a report for the next Poll. Throws TrackerError for an unknown target, a found
    // target found again, a lost one lost again, or a pose of a target that is not found. A
    // pose moves the target: Poll reports its latest pose every frame while it is tracked
    // (found at the origin, unrotated).
    void Push(const TrackerReport& report);
    // Push(ParseTrackerReport(line)).
    void PushLine(std::string_view line);

    bool IsTracked(std::string_view name) const;

private:
    struct State {
        bool tracked = false;
        Vec3 position;
        Quat rotation;
    };

    std::optional<std::size_t> IndexOf(std::string_view name) const;

    std::vector<ImageTarget> targets;
    std::vector<State> states; // index for index with `targets`
    std::vector<TrackerReport> pending;
};

} // namespace platform

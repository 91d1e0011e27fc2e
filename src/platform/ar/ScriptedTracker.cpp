/*
 * Plays the tracker from pushed reports instead of pictures. Push checks each report against the
 * target's state: Found and Lost are queued, while a pose only overwrites the one remembered. Poll
 * hands over the queue and adds the current pose of each tracked target. `targets` and `states`
 * match index for index, so what adds to or removes from one must do the same to the other.
 */
#include "platform/ar/ScriptedTracker.h"

#include "platform/ar/TrackerError.h"

#include <algorithm>

namespace platform {

std::optional<std::size_t> ScriptedTracker::IndexOf(std::string_view name) const {
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [&](const ImageTarget& target) { return target.name == name; });
    if (found == targets.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - targets.begin());
}

void ScriptedTracker::AddTarget(const ImageTarget& target) {
    ValidateTarget(target);
    // A name already known is replaced in its place and starts again as not tracked, so names stay
    // unique for IndexOf.
    if (const auto index = IndexOf(target.name)) {
        targets[*index] = target;
        states[*index] = State{};
        return;
    }
    targets.push_back(target);
    states.emplace_back();
}

void ScriptedTracker::RemoveTarget(std::string_view name) {
    if (const auto index = IndexOf(name)) {
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(*index));
        states.erase(states.begin() + static_cast<std::ptrdiff_t>(*index));
        // Queued reports go as well, or the next Poll would name a target that no longer exists.
        std::erase_if(pending, [&](const TrackerReport& report) { return report.target == name; });
    }
}

bool ScriptedTracker::IsTracked(std::string_view name) const {
    const auto index = IndexOf(name);
    return index && states[*index].tracked;
}

void ScriptedTracker::Push(const TrackerReport& report) {
    const auto index = IndexOf(report.target);
    if (!index) {
        throw TrackerError("tracker: unknown target \"" + report.target + "\"");
    }
    State& state = states[*index];
    switch (report.kind) {
    case TrackerReport::Kind::Found:
        if (state.tracked) {
            throw TrackerError("tracker: target \"" + report.target + "\" is already found");
        }
        // Until a pose is pushed, Poll reports the default one set here.
        state = State{.tracked = true, .position = Vec3(), .rotation = Quat()};
        pending.push_back(report);
        break;
    case TrackerReport::Kind::Lost:
        if (!state.tracked) {
            throw TrackerError("tracker: target \"" + report.target + "\" is not found");
        }
        state.tracked = false;
        pending.push_back(report);
        break;
    case TrackerReport::Kind::Pose:
        if (!state.tracked) {
            throw TrackerError("tracker: pose of \"" + report.target + "\", which is not found");
        }
        // Not queued: of three poses pushed between two polls only the last is reported.
        state.position = report.position;
        state.rotation = report.rotation;
        break;
    }
}

void ScriptedTracker::PushLine(std::string_view line) {
    Push(ParseTrackerReport(line));
}

std::vector<TrackerReport> ScriptedTracker::Poll() {
    std::vector<TrackerReport> reports = std::move(pending);
    // A moved-from vector has unspecified contents; clearing it makes sure that no report is
    // delivered twice.
    pending.clear();
    // Poses follow the queued events, so a target's Found comes before its first pose. After Found
    // and Pose are pushed, one Poll returns both and the next returns the pose alone; once Lost is
    // pushed, no more poses follow.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (states[i].tracked) {
            reports.push_back(
                TrackerReport::Pose(targets[i].name, states[i].position, states[i].rotation));
        }
    }
    return reports;
}

} // namespace platform

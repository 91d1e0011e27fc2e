/*
 * Turns one script line into a report by splitting it at white space, reading all words after the
 * target as numbers, and only then checking that verb and count of numbers fit together.
 */
#include "platform/ar/TrackerReport.h"

#include "platform/ar/TrackerError.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace platform {

TrackerReport ParseTrackerReport(std::string_view line) {
    const auto fail = [&](const std::string& why) {
        throw TrackerError("tracker script line \"" + std::string(line) + "\": " + why);
    };
    std::istringstream words{std::string(line)};
    std::string verb;
    std::string target;
    // The target is a single word: in "found old note" the target is "old", and "note" is refused
    // as a number.
    if (!(words >> verb >> target)) {
        fail("expected \"found TARGET\", \"lost TARGET\" or \"pose TARGET x y z [qx qy qz qw]\"");
    }
    std::vector<float> numbers;
    std::string word;
    while (words >> word) {
        try {
            std::size_t used = 0;
            const float value = std::stof(word, &used);
            // std::stof stops at the first character it cannot use, so "1.5m" would pass as 1.5
            // without the length test; it also accepts "nan" and "inf".
            if (used != word.size() || !std::isfinite(value)) {
                fail("not a number: " + word);
            }
            numbers.push_back(value);
        } catch (const std::logic_error&) {
            fail("not a number: " + word);
        }
    }
    if (verb == "found" || verb == "lost") {
        if (!numbers.empty()) {
            fail("unexpected numbers after the target");
        }
        return verb == "found" ? TrackerReport::Found(target) : TrackerReport::Lost(target);
    }
    if (verb != "pose") {
        fail("unknown report \"" + verb + "\"");
    }
    if (numbers.size() != 3 && numbers.size() != 7) {
        fail("a pose takes 3 numbers (position) or 7 (position and rotation x y z w)");
    }
    Quat rotation;
    if (numbers.size() == 7) {
        rotation = Quat(numbers[3], numbers[4], numbers[5], numbers[6]);
        // A zero quaternion has no direction to normalise; 0 0 0 2 is accepted and becomes 0 0 0
        // 1.
        if (Dot(rotation, rotation) == 0.0f) {
            fail("the rotation is zero");
        }
        rotation = rotation.Normalized();
    }
    return TrackerReport::Pose(target, Vec3(numbers[0], numbers[1], numbers[2]), rotation);
}

} // namespace platform

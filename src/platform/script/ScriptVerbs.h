// The verbs of the headless script language, one row each: its name, the shape of what follows
// it, its lines of --help, and what running it does. Adding a verb means adding a row.
#pragma once

#include <span>
#include <string_view>

namespace platform {

class ScriptRunner;
struct ScriptCommand;

enum class ArgumentShape {
    None,
    // The rest of the line, quoted or not (not empty).
    Text,
    // `numbers` numbers: pairs of screen coordinates, then the seconds when the count is odd.
    Points,
    // One pair of screen coordinates, then a whole number that may be negative (kept as the
    // command's number).
    PointThenWhole,
    Seconds,
    // A whole number from 0 up.
    Count,
    SecondsThenText,
    // A screenshot's file name below the current folder.
    File,
    // One of the words of `choices`, separated by '|'; kept as the command's text.
    Choice,
    // A tracker report (see TrackerReport.h).
    Tracker,
    // A target and its pose: "TARGET X Y Z [QX QY QZ QW]", as a tracker pose report.
    Pose,
    // A key, then a value: a whole number unless quoted.
    KeyValue,
};

struct ScriptVerb {
    std::string_view name;
    ArgumentShape shape = ArgumentShape::None;
    int numbers = 0;
    std::string_view choices;
    // Count: what is counted, for messages ("a frame count").
    std::string_view counted;
    // The verb's lines of ScriptUsage(), each ending in a line break.
    std::string_view usage;
    // Throws ScriptExpectationFailure for a check that failed and any other exception for a
    // command that could not be carried out.
    void (*run)(ScriptRunner& runner, const ScriptCommand& command) = nullptr;
    // Run before the first frames when at the top of the script (stored preferences).
    bool beforeStart = false;
};

// In the order --help lists them.
std::span<const ScriptVerb> ScriptVerbs();
// Null for a word that is no verb.
const ScriptVerb* FindScriptVerb(std::string_view name);

} // namespace platform

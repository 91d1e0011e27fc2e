// One line of a headless script, read and checked before anything runs, so that a typo near the
// end is reported before a long run rather than after it. The verbs and their argument shapes
// are one table (ScriptVerbs.h); ScriptUsage() lists them.
#pragma once

#include "platform/ar/TrackerReport.h"
#include "platform/math/Vec2.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptVerb;

struct ScriptCommand {
    // The row of the verb table (ScriptVerbs.h) the line's first word names.
    const ScriptVerb* verb = nullptr;
    // That first word.
    std::string name;
    // 1 for the script's first line.
    int line = 0;
    // The line as written, trimmed, for messages.
    std::string source;
    // Positions of taps, holds and swipes (the start, then the end), in screen pixels; a
    // coordinate written with "%" is that percentage of the screen's width or height instead
    // (see ScreenPoint), so that one script serves every screen size.
    std::vector<Vec2> points;
    struct InPercent {
        bool x = false;
        bool y = false;
    };
    // One per point.
    std::vector<InPercent> percent;
    // Wait, hold and swipe durations and wait-scene / wait-text limits, in seconds.
    float seconds = 0.0f;
    // Frames to run, vibrations to expect.
    int count = 0;
    // The text, object, scene, file, address, chosen word or preference key's value the command
    // names, with its escapes decoded.
    std::string text;
    // set-pref and expect-pref.
    std::string key;
    // set-pref and expect-pref: the value as a whole number, unless it was quoted or is none.
    std::optional<int> number;
    // tracker, and the pose of camera-picture.
    std::optional<TrackerReport> report;
};

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line(line) {}
    int line;
};

// Point `index` of the command in pixels of a screen of `screen` pixels.
Vec2 ScreenPoint(const ScriptCommand& command, std::size_t index, Vec2 screen);

// Reads one line; nothing for a blank line or a comment (first non-blank character '#'). Throws
// ScriptError naming the problem for a line that is no command of ScriptUsage().
std::optional<ScriptCommand> ParseScriptLine(std::string_view line, int lineNumber);
// Every command of a script, in order; throws ScriptError at the first bad line.
std::vector<ScriptCommand> ParseScript(std::string_view script);

// A TEXT argument as written: surrounding double quotes removed, "\n" a line break, "\\" a
// backslash and "\"" a double quote.
std::string DecodeScriptText(std::string_view written);
// A text as one printable line: line breaks and backslashes escaped the way scripts write them.
std::string EscapeScriptText(std::string_view text);

// The commands, for --help and error messages: the table's usage lines in order.
std::string ScriptUsage();

} // namespace platform

#include "platform/script/ScriptCommand.h"

#include "platform/ar/TrackerError.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>

namespace platform {

namespace {

// Longer waits are surely typos, and a run must end. Larger counts (frames, vibrations) too.
constexpr float maxSeconds = 24.0f * 3600.0f;
constexpr int maxCount = 10'000'000;

enum class Shape { None, Text, Numbers, SecondsThenText, File, Reader, Tracker, KeyValue };

struct VerbInfo {
    ScriptVerb verb;
    Shape shape;
    // Numbers: how many (points first, then seconds or a frame count).
    int numbers = 0;
};

const std::map<std::string, VerbInfo, std::less<>>& Verbs() {
    static const std::map<std::string, VerbInfo, std::less<>> verbs = {
        {"tap", {ScriptVerb::Tap, Shape::Numbers, 2}},
        {"tap-text", {ScriptVerb::TapText, Shape::Text}},
        {"tap-object", {ScriptVerb::TapObject, Shape::Text}},
        {"swipe", {ScriptVerb::Swipe, Shape::Numbers, 5}},
        {"hold", {ScriptVerb::Hold, Shape::Numbers, 3}},
        {"back", {ScriptVerb::Back, Shape::None}},
        {"wait", {ScriptVerb::Wait, Shape::Numbers, 1}},
        {"frames", {ScriptVerb::Frames, Shape::Numbers, 1}},
        {"wait-scene", {ScriptVerb::WaitScene, Shape::SecondsThenText}},
        {"wait-text", {ScriptVerb::WaitText, Shape::SecondsThenText}},
        {"screenshot", {ScriptVerb::Screenshot, Shape::File}},
        {"expect-scene", {ScriptVerb::ExpectScene, Shape::Text}},
        {"expect-text", {ScriptVerb::ExpectText, Shape::Text}},
        {"expect-no-text", {ScriptVerb::ExpectNoText, Shape::Text}},
        {"expect-spoken", {ScriptVerb::ExpectSpoken, Shape::Text}},
        {"clear-spoken", {ScriptVerb::ClearSpoken, Shape::None}},
        {"expect-open", {ScriptVerb::ExpectOpen, Shape::Text}},
        {"expect-vibrations", {ScriptVerb::ExpectVibrations, Shape::Numbers, 1}},
        {"expect-object", {ScriptVerb::ExpectObject, Shape::Text}},
        {"expect-no-object", {ScriptVerb::ExpectNoObject, Shape::Text}},
        {"reader", {ScriptVerb::ReaderNext, Shape::Reader}},
        {"tracker", {ScriptVerb::Tracker, Shape::Tracker}},
        {"set-pref", {ScriptVerb::SetPref, Shape::KeyValue}},
        {"expect-pref", {ScriptVerb::ExpectPref, Shape::KeyValue}},
    };
    return verbs;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first word and what follows it, trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    text = Trim(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) {
        ++end;
    }
    return {text.substr(0, end), Trim(text.substr(end))};
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        const auto [word, rest] = SplitWord(text);
        if (word.empty()) {
            return words;
        }
        words.push_back(word);
        text = rest;
    }
}

float ParseNumber(std::string_view word, int line) {
    float value = 0.0f;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (failure != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw ScriptError(line, "not a number: " + std::string(word));
    }
    return value;
}

float ParseSeconds(std::string_view word, int line) {
    const float seconds = ParseNumber(word, line);
    if (seconds < 0.0f || seconds > maxSeconds) {
        throw ScriptError(line, "seconds out of range (0 to 86400): " + std::string(word));
    }
    return seconds;
}

// A whole count from 0 to maxCount; `what` names it in the message.
int ParseCount(std::string_view word, int line, std::string_view what) {
    int value = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (failure != std::errc{} || end != word.data() + word.size() || value < 0 ||
        value > maxCount) {
        throw ScriptError(line,
                          "not " + std::string(what) + " (0 to 10000000): " + std::string(word));
    }
    return value;
}

std::string RequireText(std::string_view verb, std::string_view written, int line) {
    std::string text = DecodeScriptText(written);
    if (text.empty()) {
        throw ScriptError(line, std::string(verb) + " needs a text");
    }
    return text;
}

bool IsQuoted(std::string_view written) {
    return written.size() >= 2 && written.front() == '"' && written.back() == '"';
}

std::optional<int> WholeNumber(std::string_view written) {
    int value = 0;
    const auto [end, failure] =
        std::from_chars(written.data(), written.data() + written.size(), value);
    if (written.empty() || failure != std::errc{} || end != written.data() + written.size()) {
        return std::nullopt;
    }
    return value;
}

// Screenshots stay below the folder the script runs in: a script names pictures, not places.
void CheckScreenshotPath(const std::string& file, int line) {
    const std::filesystem::path path(file);
    if (path.extension() != ".png") {
        throw ScriptError(line, "screenshot needs a FILE.png: " + file);
    }
    if (path.is_absolute() || path.has_root_name()) {
        throw ScriptError(line, "screenshot path must be relative to the current folder: " + file);
    }
    for (const auto& part : path) {
        if (part == "..") {
            throw ScriptError(line, "screenshot path must not leave the current folder: " + file);
        }
    }
}

void ParseNumbers(ScriptCommand& command, const VerbInfo& info, std::string_view verb,
                  std::string_view rest) {
    const std::vector<std::string_view> words = Words(rest);
    if (static_cast<int>(words.size()) != info.numbers) {
        throw ScriptError(command.line, std::string(verb) + " needs " +
                                            std::to_string(info.numbers) + " number" +
                                            (info.numbers == 1 ? "" : "s"));
    }
    switch (info.verb) {
    case ScriptVerb::Frames:
        command.frames = ParseCount(words[0], command.line, "a frame count");
        return;
    case ScriptVerb::ExpectVibrations:
        command.count = ParseCount(words[0], command.line, "a vibration count");
        return;
    case ScriptVerb::Wait:
        command.seconds = ParseSeconds(words[0], command.line);
        return;
    default:
        break;
    }
    // Pairs of coordinates, then the seconds when the count is odd.
    std::size_t i = 0;
    for (; i + 1 < words.size(); i += 2) {
        command.points.push_back(
            {ParseNumber(words[i], command.line), ParseNumber(words[i + 1], command.line)});
    }
    if (i < words.size()) {
        command.seconds = ParseSeconds(words[i], command.line);
    }
}

void ParseReader(ScriptCommand& command, std::string_view rest) {
    static const std::map<std::string, ScriptVerb, std::less<>> actions = {
        {"next", ScriptVerb::ReaderNext},         {"previous", ScriptVerb::ReaderPrevious},
        {"activate", ScriptVerb::ReaderActivate}, {"on", ScriptVerb::ReaderOn},
        {"off", ScriptVerb::ReaderOff},
    };
    const auto found = actions.find(rest);
    if (found == actions.end()) {
        throw ScriptError(command.line,
                          "reader needs next, previous, activate, on or off: " + std::string(rest));
    }
    command.verb = found->second;
}

void ParseKeyValue(ScriptCommand& command, std::string_view verb, std::string_view rest) {
    const auto [key, value] = SplitWord(rest);
    if (key.empty() || value.empty()) {
        throw ScriptError(command.line, std::string(verb) + " needs a KEY and a VALUE");
    }
    command.key = std::string(key);
    command.text = DecodeScriptText(value);
    if (!IsQuoted(value)) {
        command.number = WholeNumber(value);
    }
}

} // namespace

std::string DecodeScriptText(std::string_view written) {
    written = Trim(written);
    if (IsQuoted(written)) {
        written = written.substr(1, written.size() - 2);
    }
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == '\\' && i + 1 < written.size()) {
            const char next = written[i + 1];
            if (next == 'n' || next == '\\' || next == '"') {
                text += next == 'n' ? '\n' : next;
                ++i;
                continue;
            }
        }
        text += written[i];
    }
    return text;
}

std::string EscapeScriptText(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\\') {
            escaped += "\\\\";
        } else if (c != '\r') {
            escaped += c;
        }
    }
    return escaped;
}

std::optional<ScriptCommand> ParseScriptLine(std::string_view line, int lineNumber) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') {
        return std::nullopt;
    }
    const auto [verb, rest] = SplitWord(trimmed);
    const auto found = Verbs().find(verb);
    if (found == Verbs().end()) {
        throw ScriptError(lineNumber, "unknown command: " + std::string(verb));
    }
    const VerbInfo& info = found->second;
    ScriptCommand command;
    command.verb = info.verb;
    command.line = lineNumber;
    command.source = std::string(trimmed);
    switch (info.shape) {
    case Shape::None:
        if (!rest.empty()) {
            throw ScriptError(lineNumber, std::string(verb) + " takes nothing after it");
        }
        break;
    case Shape::Text:
        command.text = RequireText(verb, rest, lineNumber);
        break;
    case Shape::Numbers:
        ParseNumbers(command, info, verb, rest);
        break;
    case Shape::SecondsThenText: {
        const auto [seconds, text] = SplitWord(rest);
        if (seconds.empty()) {
            throw ScriptError(lineNumber, std::string(verb) + " needs SECONDS and a text");
        }
        command.seconds = ParseSeconds(seconds, lineNumber);
        command.text = RequireText(verb, text, lineNumber);
        break;
    }
    case Shape::File:
        command.text = RequireText(verb, rest, lineNumber);
        CheckScreenshotPath(command.text, lineNumber);
        break;
    case Shape::Reader:
        ParseReader(command, rest);
        break;
    case Shape::Tracker:
        try {
            command.report = ParseTrackerReport(rest);
        } catch (const TrackerError& error) {
            throw ScriptError(lineNumber, std::string("tracker: ") + error.what());
        }
        break;
    case Shape::KeyValue:
        ParseKeyValue(command, verb, rest);
        break;
    }
    return command;
}

std::vector<ScriptCommand> ParseScript(std::string_view script) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    while (!script.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        if (auto command = ParseScriptLine(line, lineNumber)) {
            commands.push_back(std::move(*command));
        }
    }
    return commands;
}

std::string ScriptUsage() {
    return "script commands, one a line ('#' starts a comment line):\n"
           "  tap X Y                   press and release at screen pixel X, Y\n"
           "  tap-text TEXT             tap the shown text containing TEXT (or its button)\n"
           "  tap-object NAME           tap the centre of the active object NAME\n"
           "  swipe X1 Y1 X2 Y2 SECONDS drag in a straight line\n"
           "  hold X Y SECONDS          press, keep still, release\n"
           "  back                      the back gesture (Escape, the phone's back key)\n"
           "  wait SECONDS              run frames for that much app time\n"
           "  frames N                  run N frames\n"
           "  wait-scene SECONDS NAME   run frames until NAME is the scene (fails after SECONDS)\n"
           "  wait-text SECONDS TEXT    run frames until TEXT is shown (fails after SECONDS)\n"
           "  screenshot FILE.png       save the screen, below the current folder\n"
           "  expect-scene NAME         the active scene is NAME\n"
           "  expect-text TEXT          some shown text contains TEXT\n"
           "  expect-no-text TEXT       no shown text contains TEXT\n"
           "  expect-spoken TEXT        some text spoken since the start or clear-spoken\n"
           "                            contains TEXT\n"
           "  clear-spoken              forget what was spoken so far\n"
           "  expect-open URL           URL was opened in the browser\n"
           "  expect-vibrations N       the device was asked to vibrate exactly N times since\n"
           "                            the start\n"
           "  expect-object NAME        an object named NAME is active\n"
           "  expect-no-object NAME     no active object is named NAME\n"
           "  reader next|previous|activate   the screen reader's gestures\n"
           "  reader on|off             switch the screen reader on or off\n"
           "  tracker found|lost TARGET the image tracker reports a target\n"
           "  tracker pose TARGET X Y Z [QX QY QZ QW]\n"
           "  set-pref KEY VALUE        store a preference (a whole number unless quoted)\n"
           "  expect-pref KEY VALUE     the stored preference is VALUE\n"
           "TEXT may be quoted (\"...\"); \\n is a line break, \\\\ a backslash.\n";
}

} // namespace platform

/*
 * Turns the text of a script into commands, one a line, and reports bad lines as ScriptError with
 * their line number. ParseScript cuts the text into lines; ParseScriptLine looks up the first word
 * as a verb, and the argument shape of the row found picks the helper that fills the command from
 * the rest. The helpers work on views into the text, while the command's name, source, key and
 * text are copies. ScreenPoint later turns a parsed point, in pixels or percent, into a position
 * on a given screen.
 */
#include "platform/script/ScriptCommand.h"

#include "platform/ar/TrackerError.h"
#include "platform/script/ScriptVerbs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>

namespace platform {

namespace {

// Longer waits are surely typos, and a run must end. Larger counts (frames, vibrations) too.
constexpr float maxSeconds = 24.0f * 3600.0f;
constexpr int maxCount = 10'000'000;

// The carriage return counts as blank, so lines ending in one before the line break parse the
// same.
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

// The words are views into `text`, whose characters must outlive them. Blank text gives an empty
// list.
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
    // The whole word must be used up, so "12px" fails, and the last test rejects "inf" and "nan",
    // which from_chars accepts.
    if (failure != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
        throw ScriptError(line, "not a number: " + std::string(word));
    }
    return value;
}

float ParseSeconds(std::string_view word, int line) {
    const float seconds = ParseNumber(word, line);
    // Both bounds are allowed: 0 and 24 * 3600 = 86400.
    if (seconds < 0.0f || seconds > maxSeconds) {
        throw ScriptError(line, "seconds out of range (0 to 86400): " + std::string(word));
    }
    return seconds;
}

// A whole count from 0 to maxCount; `what` names it in the message.
int ParseCount(std::string_view word, int line, std::string_view what) {
    int value = 0;
    // Reading stops at a decimal point, so "2.5" fails the end check; a number too large for int
    // comes back as a failure.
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
    // Tested after decoding, so an empty pair of quotes is refused too, while quoted blanks count
    // as a text.
    if (text.empty()) {
        throw ScriptError(line, std::string(verb) + " needs a text");
    }
    return text;
}

bool IsQuoted(std::string_view written) {
    // The length test keeps a lone quote mark from serving as both the opening and the closing
    // one.
    return written.size() >= 2 && written.front() == '"' && written.back() == '"';
}

// Unlike ParseCount this accepts negative numbers and leaves the error to the caller: "-3" gives
// -3, while "3.5" and "abc" give nothing.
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
    // The comparison is exact, so "shot.PNG" is refused.
    if (path.extension() != ".png") {
        throw ScriptError(line, "screenshot needs a FILE.png: " + file);
    }
    // On Windows a path such as "C:shot.png" has a root name without being absolute, hence both
    // tests.
    if (path.is_absolute() || path.has_root_name()) {
        throw ScriptError(line, "screenshot path must be relative to the current folder: " + file);
    }
    // Whole path parts are compared: "a..b/x.png" passes, but "a/../x.png" is refused even though
    // it would end up inside the folder.
    for (const auto& part : path) {
        if (part == "..") {
            throw ScriptError(line, "screenshot path must not leave the current folder: " + file);
        }
    }
}

std::string_view OnlyWord(const ScriptCommand& command, std::string_view rest,
                          std::string_view what) {
    const std::vector<std::string_view> words = Words(rest);
    if (words.size() != 1) {
        throw ScriptError(command.line, command.name + " needs " + std::string(what));
    }
    return words[0];
}

// Reads `count` numbers as X Y pairs; with an odd count the last one is a time in seconds.
void ParsePoints(ScriptCommand& command, int count, std::string_view rest) {
    const std::vector<std::string_view> words = Words(rest);
    if (static_cast<int>(words.size()) != count) {
        throw ScriptError(command.line, command.name + " needs " + std::to_string(count) +
                                            " number" + (count == 1 ? "" : "s"));
    }
    // A coordinate in pixels, or in percent of the screen when it ends in "%".
    const auto coordinate = [&](std::string_view word, bool& inPercent) {
        // A lone "%" is not taken as a percentage and then fails as a number.
        inPercent = word.size() > 1 && word.back() == '%';
        if (!inPercent) {
            return ParseNumber(word, command.line);
        }
        const float value = ParseNumber(word.substr(0, word.size() - 1), command.line);
        if (value < 0.0f || value > 100.0f) {
            throw ScriptError(command.line,
                              "percent out of range (0 to 100): " + std::string(word));
        }
        return value;
    };
    // For a count of 3, "10 50% 2" gives the point (10, 50) with only y marked as percent, and 2
    // seconds. Each point gets its entry in `percent` at the same index.
    std::size_t i = 0;
    for (; i + 1 < words.size(); i += 2) {
        ScriptCommand::InPercent inPercent;
        const float x = coordinate(words[i], inPercent.x);
        const float y = coordinate(words[i + 1], inPercent.y);
        command.points.push_back({x, y});
        command.percent.push_back(inPercent);
    }
    if (i < words.size()) {
        command.seconds = ParseSeconds(words[i], command.line);
    }
}

void ParseChoice(ScriptCommand& command, std::string_view choices, std::string_view rest) {
    std::string_view left = choices;
    while (!left.empty()) {
        const std::size_t bar = left.find('|');
        // The whole rest of the line is compared with each choice between the bars, so extra words
        // after a valid choice make it fail.
        if (left.substr(0, bar) == rest) {
            command.text = std::string(rest);
            return;
        }
        left = bar == std::string_view::npos ? std::string_view{} : left.substr(bar + 1);
    }
    std::string listed(choices);
    std::string readable;
    for (std::size_t at = 0; at < listed.size();) {
        const std::size_t bar = listed.find('|', at);
        const std::string word = listed.substr(at, bar - at);
        // Builds the list for the message: "a|b|c" becomes "a, b or c", as only the last word has
        // no bar after it.
        readable += readable.empty() ? word : (bar == std::string::npos ? " or " : ", ") + word;
        at = bar == std::string::npos ? listed.size() : bar + 1;
    }
    throw ScriptError(command.line, command.name + " needs " + readable + ": " + std::string(rest));
}

void ParseKeyValue(ScriptCommand& command, std::string_view rest) {
    const auto [key, value] = SplitWord(rest);
    if (key.empty() || value.empty()) {
        throw ScriptError(command.line, command.name + " needs a KEY and a VALUE");
    }
    command.key = std::string(key);
    command.text = DecodeScriptText(value);
    // Quotes keep a value as text: 5 sets both the text "5" and the number 5, while "5" in quotes
    // sets the text alone. A value that is no whole number leaves `number` unset.
    if (!IsQuoted(value)) {
        command.number = WholeNumber(value);
    }
}

} // namespace

Vec2 ScreenPoint(const ScriptCommand& command, std::size_t index, Vec2 screen) {
    // Throws std::out_of_range when the command has no point at this index. A point without an
    // entry in `percent` counts as pixels.
    Vec2 point = command.points.at(index);
    if (index < command.percent.size()) {
        // 100% is the last pixel, not one past it.
        if (command.percent[index].x) {
            // On a screen 800 wide, 50% gives 400, and 100% gives 799 instead of 800.
            point.x = std::min(point.x / 100.0f * screen.x, screen.x - 1.0f);
        }
        if (command.percent[index].y) {
            point.y = std::min(point.y / 100.0f * screen.y, screen.y - 1.0f);
        }
    }
    return point;
}

std::string DecodeScriptText(std::string_view written) {
    // Blanks are trimmed before the quotes come off, so those inside the quotes survive.
    written = Trim(written);
    if (IsQuoted(written)) {
        written = written.substr(1, written.size() - 2);
    }
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Only a backslash before n, a backslash or a quote is an escape; before anything else, or
        // at the end, it stays as written. Both characters are consumed together, so two
        // backslashes followed by n give one backslash and the letter n, not a line break.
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

// Puts a text on a single line in the escapes that DecodeScriptText reads. Carriage returns are
// dropped, so a Windows line break comes out as one escaped break.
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
    // A '#' starts a comment only as the first character that is not blank; further along it
    // belongs to the arguments.
    if (trimmed.empty() || trimmed.front() == '#') {
        return std::nullopt;
    }
    const auto [verb, rest] = SplitWord(trimmed);
    const ScriptVerb* row = FindScriptVerb(verb);
    if (row == nullptr) {
        throw ScriptError(lineNumber, "unknown command: " + std::string(verb));
    }
    ScriptCommand command;
    // The command points to the verb's row rather than copying it, so the row must outlive the
    // command.
    command.verb = row;
    command.name = std::string(verb);
    command.line = lineNumber;
    command.source = std::string(trimmed);
    switch (row->shape) {
    case ArgumentShape::None:
        if (!rest.empty()) {
            throw ScriptError(lineNumber, command.name + " takes nothing after it");
        }
        break;
    case ArgumentShape::Text:
        command.text = RequireText(verb, rest, lineNumber);
        break;
    case ArgumentShape::Points:
        ParsePoints(command, row->numbers, rest);
        break;
    case ArgumentShape::PointThenWhole: {
        const std::vector<std::string_view> words = Words(rest);
        if (words.size() != 3) {
            throw ScriptError(lineNumber, command.name + " needs X Y and a whole number");
        }
        // ParsePoints takes text, so the two coordinates are joined again, which lets them be
        // percentages here too. With a count of 2 no word is left over as seconds.
        std::string point = std::string(words[0]) + " " + std::string(words[1]);
        ParsePoints(command, 2, point);
        command.number = WholeNumber(words[2]);
        if (!command.number) {
            throw ScriptError(lineNumber, "not a whole number: " + std::string(words[2]));
        }
        break;
    }
    case ArgumentShape::Seconds:
        command.seconds = ParseSeconds(OnlyWord(command, rest, "1 number"), lineNumber);
        break;
    case ArgumentShape::Count:
        command.count = ParseCount(OnlyWord(command, rest, "1 number"), lineNumber, row->counted);
        break;
    case ArgumentShape::SecondsThenText: {
        // Only the first word is the time; the text after it may contain blanks.
        const auto [seconds, text] = SplitWord(rest);
        if (seconds.empty()) {
            throw ScriptError(lineNumber, command.name + " needs SECONDS and a text");
        }
        command.seconds = ParseSeconds(seconds, lineNumber);
        command.text = RequireText(verb, text, lineNumber);
        break;
    }
    case ArgumentShape::File:
        command.text = RequireText(verb, rest, lineNumber);
        // The decoded text is checked, since that is the path the command keeps.
        CheckScreenshotPath(command.text, lineNumber);
        break;
    case ArgumentShape::Choice:
        ParseChoice(command, row->choices, rest);
        break;
    case ArgumentShape::Tracker:
        try {
            command.report = ParseTrackerReport(rest);
        } catch (const TrackerError& error) {
            // TrackerError is turned into ScriptError here to add the line number and the
            // command's name.
            throw ScriptError(lineNumber, command.name + ": " + error.what());
        }
        break;
    case ArgumentShape::Pose:
        try {
            // The word "pose" is put in front so that the parser for tracker reports can read the
            // bare arguments.
            command.report = ParseTrackerReport("pose " + std::string(rest));
        } catch (const TrackerError& error) {
            throw ScriptError(lineNumber, command.name + ": " + error.what());
        }
        break;
    case ArgumentShape::KeyValue:
        ParseKeyValue(command, rest);
        break;
    }
    return command;
}

std::vector<ScriptCommand> ParseScript(std::string_view script) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    // The second condition gives an empty script one pass, which yields no command. A line break
    // at the very end does not start another line.
    while (!script.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        // Blank and comment lines yield nothing but are still counted, so the numbers in messages
        // match the text. The first bad line throws, and no commands are returned.
        if (auto command = ParseScriptLine(line, lineNumber)) {
            commands.push_back(std::move(*command));
        }
    }
    return commands;
}

std::string ScriptUsage() {
    std::string usage = "script commands, one a line ('#' starts a comment line):\n";
    for (const ScriptVerb& verb : ScriptVerbs()) {
        // The usage texts are joined as they are, so any line breaks between them must come from
        // the rows.
        usage += verb.usage;
    }
    usage += "TEXT may be quoted (\"...\"); \\n is a line break, \\\\ a backslash.\n";
    return usage;
}

} // namespace platform

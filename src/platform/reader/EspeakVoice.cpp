/*
 * Speaks each text through a separate espeak-ng process, held in `running`. The constructor
 * settles the voice name, Speak replaces the process, and IsSpeaking, which Update also calls,
 * notices its end and clears it. Once the program proves impossible to run, `available` stays
 * false for the rest of the object's life and later texts are dropped.
 */
#include "platform/reader/EspeakVoice.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

namespace platform {

std::string PickSpanishVoice(std::string_view listing) {
    // Columns: Pty, Language, Age/Gender, VoiceName, File, Other Languages; one header line.
    std::istringstream lines{std::string(listing)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream columns(line);
        std::string priority;
        std::string language;
        // A blank or one-word line has no language column. The header line passes this test, but
        // its second word is not the code looked for.
        if (!(columns >> priority >> language)) {
            continue;
        }
        if (language == "es-419") {
            return language;
        }
    }
    return "es";
}

// The parameter hides the member and has been moved from, so the body must go through
// `this->options`.
EspeakVoice::EspeakVoice(EspeakOptions options) : options(std::move(options)) {
    if (!this->options.voice.empty()) {
        return;
    }
    int startError = 0;
    const std::string listing =
        RunAndCaptureOutput({this->options.program, "--voices=es"}, startError);
    if (startError != 0) {
        BecomeSilent(startError);
        return;
    }
    this->options.voice = PickSpanishVoice(listing);
}

EspeakVoice::~EspeakVoice() {
    Halt();
}

void EspeakVoice::Halt() {
    running.Kill();
    // With an empty process in place, IsSpeaking has no exit code to report for a text that was
    // cut short.
    running = ChildProcess();
}

void EspeakVoice::BecomeSilent(int startError) {
    available = false;
    LogError("speech: cannot run " + options.program + " (" + std::strerror(startError) +
             "); the voice stays silent");
}

void EspeakVoice::Speak(std::string_view text) {
    // Halting comes before the checks, so an empty text still silences the previous one.
    Halt();
    if (!available || text.empty()) {
        return;
    }
    std::vector<std::string> arguments{options.program, "-b", "1", "-v", options.voice};
    if (options.wordsPerMinute > 0) {
        arguments.insert(arguments.end(), {"-s", std::to_string(options.wordsPerMinute)});
    }
    if (!options.wavFile.empty()) {
        arguments.insert(arguments.end(), {"-w", options.wavFile.string()});
    }
    // After "--" a text starting with "-" is spoken, not read as an option.
    arguments.insert(arguments.end(), {"--", std::string(text)});
    running = ChildProcess::Start(arguments);
    const int error = running.StartError();
    // A missing or non-executable program would fail for the next text too, so the voice gives up
    // for good.
    if (error == ENOENT || error == EACCES) {
        BecomeSilent(error);
    } else if (error != 0) {
        // Passing, or about this one text (too long for an argument): later texts may work.
        LogError("speech: cannot start " + options.program + ": " + std::strerror(error));
    }
}

void EspeakVoice::Stop() {
    Halt();
}

bool EspeakVoice::IsSpeaking() {
    if (!running.Started() || running.Running()) {
        return running.Started();
    }
    // A positive exit code is logged once, because the process is cleared right after.
    if (running.ExitCode() > 0) {
        LogError("speech: " + options.program + " ended with code " +
                 std::to_string(running.ExitCode()));
    }
    running = ChildProcess();
    return false;
}

} // namespace platform

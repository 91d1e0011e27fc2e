/*
 * Models speech as a deadline on the injected clock: Speak sets it, and IsSpeaking drops the flag
 * once the clock reaches it.
 */
#include "platform/reader/RecordingVoice.h"

#include <algorithm>

namespace platform {

RecordingVoice::RecordingVoice(std::function<double()> clock) : clock(std::move(clock)) {}

double RecordingVoice::SpeakingTime(std::string_view text) {
    // UTF-8 continuation bytes do not start a character: "á" counts once.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // Three characters would take 0.18 s and are raised to 0.3; ten take 0.6.
    return std::max(minimumSeconds, static_cast<double>(characters) * secondsPerCharacter);
}

void RecordingVoice::Speak(std::string_view text) {
    // An empty text still ends the current one, without counting as a Stop.
    speaking = false;
    if (text.empty()) {
        return;
    }
    spoken.emplace_back(text);
    speaking = true;
    speakingUntil = clock() + SpeakingTime(text);
    if (onSpoken) {
        onSpoken(spoken.back());
    }
}

void RecordingVoice::Stop() {
    ++stops;
    speaking = false;
}

bool RecordingVoice::IsSpeaking() {
    if (speaking && clock() >= speakingUntil) {
        speaking = false;
    }
    return speaking;
}

} // namespace platform

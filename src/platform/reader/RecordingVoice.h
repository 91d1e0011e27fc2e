// The voice of tests and headless runs: says nothing, records every text, and "speaks" for a
// time that grows with the text's length, measured on the injected clock.
#pragma once

#include "platform/reader/Speech.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class RecordingVoice final : public Speech {
public:
    static constexpr double secondsPerCharacter = 0.06;
    static constexpr double minimumSeconds = 0.3;

    // `clock` gives the current time in seconds (the engine's time in tests).
    explicit RecordingVoice(std::function<double()> clock);

    void Speak(std::string_view text) override;
    void Stop() override;
    bool IsSpeaking() override;
    void Update() override {}

    // Every text spoken, in order (empty texts are not recorded).
    const std::vector<std::string>& Spoken() const { return spoken; }
    // How many times Stop() was called.
    int StopCount() const { return stops; }

    // How long a text is spoken: its length in characters (not bytes) times
    // secondsPerCharacter, at least minimumSeconds.
    static double SpeakingTime(std::string_view text);

    // Called with each text as it is spoken; the headless runner prints "spoken: TEXT".
    std::function<void(const std::string& text)> onSpoken;

private:
    std::function<double()> clock;
    std::vector<std::string> spoken;
    double speakingUntil = 0.0;
    bool speaking = false;
    int stops = 0;
};

} // namespace platform

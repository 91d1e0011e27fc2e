// The desktop voice: the espeak-ng program, run as its own process for each text (never linked),
// speaking Spanish on the sound device or into a WAV file.
#pragma once

#include "platform/device/ChildProcess.h"
#include "platform/reader/Speech.h"

#include <filesystem>
#include <string>

namespace platform {

struct EspeakOptions {
    std::string program = "espeak-ng";
    // Empty: the best Spanish voice installed (see PickSpanishVoice).
    std::string voice;
    // When set, each text is written to this WAV file instead of the sound device.
    std::filesystem::path wavFile;
    // Speaking rate in words per minute; 0 keeps espeak-ng's own.
    int wordsPerMinute = 0;
};

class EspeakVoice final : public Speech {
public:
    // Asks espeak-ng once for its Spanish voices unless a voice is given. When the program is
    // missing, writes one error line and stays silent.
    explicit EspeakVoice(EspeakOptions options = {});
    ~EspeakVoice() override;
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    void Speak(std::string_view text) override;
    void Stop() override;
    // True exactly while the espeak-ng process of the last text runs.
    bool IsSpeaking() override;
    void Update() override { IsSpeaking(); }

    bool Available() const { return available; }
    const std::string& Voice() const { return options.voice; }

private:
    // Ends the running text, if any, without reporting it.
    void Halt();
    void BecomeSilent(int startError);

    EspeakOptions options;
    ChildProcess running;
    bool available = true;
};

// From the listing of `espeak-ng --voices=es`: "es-419" (Latin American) when listed, else "es".
std::string PickSpanishVoice(std::string_view listing);

} // namespace platform

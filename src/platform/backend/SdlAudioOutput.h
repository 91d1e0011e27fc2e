// The desktop audio output: the system's sound device through SDL2, mixed in SDL's audio
// callback. Without a sound device it writes one error line and plays nothing.
#pragma once

#include "platform/media/AudioMixer.h"
#include "platform/media/AudioOutput.h"

#include <cstdint>

namespace platform {

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the default device as 16-bit stereo at `preferredRate` or the rate it offers.
    explicit SdlAudioOutput(int preferredRate = 48000);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Whether a device was opened; when not, sources exist but never play.
    bool Available() const { return device != 0; }
    int DeviceRate() const { return mixer.OutputRate(); }

    AudioSourceId CreateSource() override;
    void DestroySource(AudioSourceId source) override;
    void Play(AudioSourceId source, AudioClipPtr clip, bool loop) override;
    void Stop(AudioSourceId source) override;
    void Pause(AudioSourceId source) override;
    void Resume(AudioSourceId source) override;
    void SetVolume(AudioSourceId source, float volume) override;
    void SetMuted(AudioSourceId source, bool muted) override;
    bool IsPlaying(AudioSourceId source) const override;

private:
    // Runs `change` on the mixer with SDL's audio thread held off.
    template <typename Change> auto Locked(Change&& change) const;
    static void Callback(void* self, std::uint8_t* stream, int length);

    std::uint32_t device = 0;
    bool subsystemStarted = false;
    mutable AudioMixer mixer;
};

} // namespace platform

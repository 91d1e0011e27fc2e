// Mixes the playing sources into interleaved 16-bit stereo at the output's rate, resampling
// each clip by linear interpolation. Knows nothing of devices or threads: the device backend
// calls Mix from its audio callback and guards every call with its own lock.
#pragma once

#include "platform/media/AudioClip.h"
#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSourceTable.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class AudioMixer {
public:
    explicit AudioMixer(int outputRate);

    int OutputRate() const { return outputRate; }

    // The operations of AudioOutput, with the same rules.
    AudioSourceId CreateSource();
    void DestroySource(AudioSourceId source);
    void Play(AudioSourceId source, AudioClipPtr clip, bool loop);
    void Stop(AudioSourceId source);
    void Pause(AudioSourceId source);
    void Resume(AudioSourceId source);
    void SetVolume(AudioSourceId source, float volume);
    void SetMuted(AudioSourceId source, bool muted);
    bool IsPlaying(AudioSourceId source) const;

    // Overwrites `out` (left, right, left, right, ...) with the sum of every playing source and
    // moves them on; a clip that is not loop stops at its end. Writes no log line.
    void Mix(std::span<std::int16_t> out);

private:
    struct Source {
        AudioClipPtr clip;
        double position = 0.0; // in frames of the clip
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float volume = 1.0f;
        bool muted = false;
    };

    // Adds the source to `sum` (stereo frames) and moves it on; false once a clip that is not
    // loop has ended.
    bool MixSource(Source& source, std::span<std::int32_t> sum) const;

    int outputRate;
    AudioSourceTable<Source> sources;
    std::vector<std::int32_t> sum; // kept between calls: the audio callback must not allocate
};

} // namespace platform

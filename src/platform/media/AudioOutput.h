// Where sounds play: any number of sources, each playing one clip at a time with its own
// volume and mute. Operations on a source that does not exist write an error line and do
// nothing.
#pragma once

#include "platform/media/AudioClip.h"

#include <cstdint>

namespace platform {

// 0 is never a source.
using AudioSourceId = std::uint32_t;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual AudioSourceId CreateSource() = 0;
    // Stops the source and forgets it.
    virtual void DestroySource(AudioSourceId source) = 0;

    // Plays `clip` from its start, replacing what the source played; a clip that is not loop
    // ends by itself after its duration. A null clip writes an error line and stops the source.
    virtual void Play(AudioSourceId source, AudioClipPtr clip, bool loop) = 0;
    virtual void Stop(AudioSourceId source) = 0;
    // Pause keeps the position; Resume goes on from it. Neither does anything to a stopped source.
    virtual void Pause(AudioSourceId source) = 0;
    virtual void Resume(AudioSourceId source) = 0;
    // 0 (silent) to 1 (as recorded); other values are clamped.
    virtual void SetVolume(AudioSourceId source, float volume) = 0;
    // A muted source plays on, silently.
    virtual void SetMuted(AudioSourceId source, bool muted) = 0;
    // Playing and not paused; false for an unknown source (no error line: asked every frame).
    virtual bool IsPlaying(AudioSourceId source) const = 0;
};

// The volume rule shared by every output: clamped to [0, 1], not-a-number is silence.
float ClampVolume(float volume);

} // namespace platform

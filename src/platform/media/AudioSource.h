// A sound on a scene object: plays its clip through the audio output service at its own volume,
// once or looped, and can be paused, resumed and stopped. The source on the output is made on
// first use and given back when the component goes; a copy starts without one. Hidden objects
// are silent: disabling stops the sound. A run without an audio output keeps the settings and
// plays nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioOutput.h"

namespace platform {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    // Play from the start each time the component is enabled (its object shown).
    bool playWhenEnabled = false;

    AudioSource() = default;
    // The settings only; the copy gets its own source on the output when it first plays.
    AudioSource(const AudioSource& other);

    // 0 (silent) to 1 (as recorded); other values are clamped. Kept while stopped.
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool Muted() const { return muted; }
    void SetMuted(bool value);

    // Plays `clip` from its start (an error line and nothing else without a clip).
    void Play();
    void Stop();
    // Pause keeps the place; Resume goes on from it. Neither does anything when stopped.
    void Pause();
    void Resume();
    // Playing and not paused, as the output says.
    bool IsPlaying() const;

    // With playWhenEnabled: Play().
    void OnEnabled() override;
    // Stops the sound.
    void OnDisabled() override;
    // Gives the source back to the output.
    void OnDestroyed() override;

private:
    // The output the source lives on, or null when there is none (or it was replaced).
    AudioOutput* Output() const;
    // Made on first use on the current output.
    AudioSourceId Source();

    float volume = 1.0f;
    bool muted = false;
    AudioSourceId id = 0;
    // The output `id` belongs to; only compared, never used once replaced.
    const AudioOutput* idOutput = nullptr;
};

} // namespace platform

// The audio output of tests and headless runs: plays nothing, records what was asked of it, and
// keeps each source's playing state from the injected clock and the clip's duration.
#pragma once

#include "platform/media/AudioOutput.h"
#include "platform/media/AudioSourceTable.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume };
    Kind kind;
    AudioSourceId source;
    std::string clip; // the clip the source holds (empty when none)
    bool loop = false;
    double time = 0.0;
};

// A source that is playing now, as someone listening would tell it.
struct PlayingSound {
    AudioSourceId source = 0;
    std::string clip;
    float volume = 1.0f;
    bool muted = false;

    // Playing loud enough to be heard.
    bool Heard() const { return !muted && volume > 0.0f; }
};

class RecordingAudioOutput final : public AudioOutput {
public:
    // `clock` gives the current time in seconds (the engine's time in tests).
    explicit RecordingAudioOutput(std::function<double()> clock);

    AudioSourceId CreateSource() override;
    void DestroySource(AudioSourceId source) override;
    void Play(AudioSourceId source, AudioClipPtr clip, bool loop) override;
    void Stop(AudioSourceId source) override;
    void Pause(AudioSourceId source) override;
    void Resume(AudioSourceId source) override;
    void SetVolume(AudioSourceId source, float volume) override;
    void SetMuted(AudioSourceId source, bool muted) override;
    bool IsPlaying(AudioSourceId source) const override;

    // Every Play, Stop, Pause and Resume on an existing source, in order.
    const std::vector<AudioEvent>& Events() const { return events; }
    // Of an existing source (1 and false for an unknown one).
    float Volume(AudioSourceId source) const;
    bool Muted(AudioSourceId source) const;
    // Seconds played of the current clip, pauses excluded (0 when stopped or ended).
    double Position(AudioSourceId source) const;
    std::size_t SourceCount() const { return sources.Size(); }
    // Every source playing now (not paused, not ended), by source id.
    std::vector<PlayingSound> Playing() const;

private:
    struct Source {
        AudioClipPtr clip;
        bool loop = false;
        bool playing = false; // between Play and Stop (or the end of the clip)
        bool paused = false;
        double startedAt = 0.0; // clock time at which position 0 was (moved on by pauses)
        double pausedAt = 0.0;
        float volume = 1.0f;
        bool muted = false;
    };

    void Record(AudioEvent::Kind kind, AudioSourceId id, const Source& source);

    std::function<double()> clock;
    AudioSourceTable<Source> sources;
    std::vector<AudioEvent> events;
};

} // namespace platform

/*
 * Imitates an audio device by bookkeeping alone: calls change a source's flags and time stamps,
 * and the queries work out from them and the clock what would be heard. Nothing runs in between,
 * so a clip that reaches its end changes no stored state; IsPlaying and Position notice it by
 * comparing elapsed time with the clip's duration. Play, Stop, Pause and Resume also append an
 * event, while volume and mute changes do not.
 */
#include "platform/media/RecordingAudioOutput.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

RecordingAudioOutput::RecordingAudioOutput(std::function<double()> clock)
    : clock(std::move(clock)) {}

AudioSourceId RecordingAudioOutput::CreateSource() {
    return sources.Create();
}

void RecordingAudioOutput::DestroySource(AudioSourceId source) {
    sources.Destroy(source);
}

void RecordingAudioOutput::Record(AudioEvent::Kind kind, AudioSourceId id, const Source& source) {
    // A stopped source keeps its clip, so a Stop event still names what was stopped.
    events.push_back({.kind = kind,
                      .source = id,
                      .clip = source.clip ? source.clip->name : std::string(),
                      .loop = source.loop,
                      .time = clock()});
}

void RecordingAudioOutput::Play(AudioSourceId id, AudioClipPtr clip, bool loop) {
    Source* source = sources.Find(id, "Play");
    if (source == nullptr) {
        return;
    }
    // A null clip silences the source but leaves its previous clip in place, and no event is
    // recorded.
    if (!clip) {
        LogError("audio: Play without a clip on source " + std::to_string(id));
        source->playing = false;
        return;
    }
    source->clip = std::move(clip);
    source->loop = loop;
    // Set to true only here, after a clip is stored, so code that finds it true may use the clip
    // without a null test.
    source->playing = true;
    source->paused = false;
    source->startedAt = clock();
    Record(AudioEvent::Kind::Play, id, *source);
}

void RecordingAudioOutput::Stop(AudioSourceId id) {
    if (Source* source = sources.Find(id, "Stop")) {
        source->playing = false;
        source->paused = false;
        Record(AudioEvent::Kind::Stop, id, *source);
    }
}

void RecordingAudioOutput::Pause(AudioSourceId id) {
    if (Source* source = sources.Find(id, "Pause")) {
        // A second Pause must not move pausedAt, and a clip that has ended must not become paused.
        // The event is recorded in either case.
        if (IsPlaying(id)) {
            source->paused = true;
            source->pausedAt = clock();
        }
        Record(AudioEvent::Kind::Pause, id, *source);
    }
}

void RecordingAudioOutput::Resume(AudioSourceId id) {
    if (Source* source = sources.Find(id, "Resume")) {
        if (source->playing && source->paused) {
            // Shifts the start by the length of the pause. Played at 10, paused at 12 and resumed
            // at 15, the start becomes 13, so the position is still 2.
            source->startedAt += clock() - source->pausedAt;
            source->paused = false;
        }
        Record(AudioEvent::Kind::Resume, id, *source);
    }
}

void RecordingAudioOutput::SetVolume(AudioSourceId id, float volume) {
    sources.SetVolume(id, volume);
}

void RecordingAudioOutput::SetMuted(AudioSourceId id, bool muted) {
    sources.SetMuted(id, muted);
}

bool RecordingAudioOutput::IsPlaying(AudioSourceId id) const {
    const Source* source = sources.Find(id);
    if (source == nullptr || !source->playing || source->paused) {
        return false;
    }
    return source->loop || clock() - source->startedAt < source->clip->Duration();
}

float RecordingAudioOutput::Volume(AudioSourceId id) const {
    const Source* source = sources.Find(id);
    return source != nullptr ? source->volume : 1.0f;
}

bool RecordingAudioOutput::Muted(AudioSourceId id) const {
    const Source* source = sources.Find(id);
    return source != nullptr && source->muted;
}

double RecordingAudioOutput::Position(AudioSourceId id) const {
    const Source* source = sources.Find(id);
    if (source == nullptr || !source->playing) {
        return 0.0;
    }
    const double now = source->paused ? source->pausedAt : clock();
    const double elapsed = now - source->startedAt;
    const double duration = source->clip->Duration();
    if (source->loop) {
        // A loop wraps: 5 seconds into a 2 second clip is position 1. The zero test is needed
        // because fmod by zero gives NaN.
        return duration > 0.0 ? std::fmod(elapsed, duration) : 0.0;
    }
    return elapsed < duration ? elapsed : 0.0; // an ended clip is back at its start
}

std::vector<PlayingSound> RecordingAudioOutput::Playing() const {
    std::vector<PlayingSound> playing;
    for (const auto& [id, source] : sources) {
        if (IsPlaying(id)) {
            playing.push_back({id, source.clip->name, source.volume, source.muted});
        }
    }
    return playing;
}

} // namespace platform

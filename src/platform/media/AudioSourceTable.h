// The sources of an audio output by id: numbering, lookup, and the one error line for an
// operation on a source that does not exist. `State` is the output's own per-source record;
// it has the fields `volume` and `muted` that every output keeps alike.
#pragma once

#include "platform/core/Log.h"
#include "platform/media/AudioOutput.h"

#include <map>
#include <string>

namespace platform {

template <class State> class AudioSourceTable {
public:
    AudioSourceId Create() {
        const AudioSourceId id = nextId++;
        sources.emplace(id, State{});
        return id;
    }

    void Destroy(AudioSourceId id) {
        if (sources.erase(id) == 0) {
            LogError("audio: DestroySource of unknown source " + std::to_string(id));
        }
    }

    // The source, or null after an error line naming `operation`.
    State* Find(AudioSourceId id, const char* operation) {
        const auto found = sources.find(id);
        if (found == sources.end()) {
            LogError(std::string("audio: ") + operation + " of unknown source " +
                     std::to_string(id));
            return nullptr;
        }
        return &found->second;
    }

    // The source, or null without a word (for questions asked every frame).
    const State* Find(AudioSourceId id) const {
        const auto found = sources.find(id);
        return found == sources.end() ? nullptr : &found->second;
    }

    void SetVolume(AudioSourceId id, float volume) {
        if (State* source = Find(id, "SetVolume")) {
            source->volume = ClampVolume(volume);
        }
    }

    void SetMuted(AudioSourceId id, bool muted) {
        if (State* source = Find(id, "SetMuted")) {
            source->muted = muted;
        }
    }

    std::size_t Size() const { return sources.size(); }
    auto begin() { return sources.begin(); }
    auto end() { return sources.end(); }
    auto begin() const { return sources.begin(); }
    auto end() const { return sources.end(); }

private:
    std::map<AudioSourceId, State> sources;
    AudioSourceId nextId = 1;
};

} // namespace platform

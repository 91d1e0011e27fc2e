/*
 * Control calls only change the state of one source in the table; Mix does the audible work. It
 * has MixSource add each playing, unpaused source to a 32-bit sum, marks the ended ones as
 * stopped, and then clamps the sum to 16 bits. A source's position is a fractional frame index
 * carried from one Mix to the next, so consecutive buffers join without a gap.
 */
#include "platform/media/AudioMixer.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

// Held as 32-bit values because std::clamp needs its limits to have the type of the sum.
constexpr std::int32_t lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int16_t>::max();

} // namespace

// At least 1, because MixSource divides by the rate.
AudioMixer::AudioMixer(int outputRate) : outputRate(std::max(1, outputRate)) {}

AudioSourceId AudioMixer::CreateSource() {
    return sources.Create();
}

void AudioMixer::DestroySource(AudioSourceId source) {
    sources.Destroy(source);
}

void AudioMixer::Play(AudioSourceId id, AudioClipPtr clip, bool loop) {
    Source* source = sources.Find(id, "Play");
    if (source == nullptr) {
        return;
    }
    // Cleared before the checks, so a refused clip leaves the source stopped instead of letting
    // the old sound run on.
    source->playing = false;
    if (!clip) {
        LogError("audio: Play without a clip on source " + std::to_string(id));
        return;
    }
    // MixSource reads channel 0 or the channels 0 and 1, and a rate of zero would never move the
    // position on.
    if ((clip->channels != 1 && clip->channels != 2) || clip->sampleRate <= 0) {
        LogError("audio: clip " + clip->name + " has no playable format");
        return;
    }
    source->clip = std::move(clip);
    source->loop = loop;
    source->position = 0.0;
    source->playing = true;
    source->paused = false;
}

void AudioMixer::Stop(AudioSourceId id) {
    if (Source* source = sources.Find(id, "Stop")) {
        source->playing = false;
        source->paused = false;
        source->position = 0.0;
    }
}

void AudioMixer::Pause(AudioSourceId id) {
    if (Source* source = sources.Find(id, "Pause"); source != nullptr && source->playing) {
        source->paused = true;
    }
}

void AudioMixer::Resume(AudioSourceId id) {
    if (Source* source = sources.Find(id, "Resume")) {
        // Leaves `playing` alone, so a stopped source stays stopped.
        source->paused = false;
    }
}

void AudioMixer::SetVolume(AudioSourceId id, float volume) {
    sources.SetVolume(id, volume);
}

void AudioMixer::SetMuted(AudioSourceId id, bool muted) {
    sources.SetMuted(id, muted);
}

bool AudioMixer::IsPlaying(AudioSourceId id) const {
    const Source* source = sources.Find(id);
    return source != nullptr && source->playing && !source->paused;
}

bool AudioMixer::MixSource(Source& source, std::span<std::int32_t> out) const {
    const AudioClip& clip = *source.clip;
    const std::size_t frames = clip.FrameCount();
    const auto channels = static_cast<std::size_t>(clip.channels);
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves on by 0.5.
    const double step = static_cast<double>(clip.sampleRate) / outputRate;
    const float gain = source.muted ? 0.0f : source.volume;
    const auto end = static_cast<double>(frames);
    for (std::size_t frame = 0; frame < out.size() / 2; ++frame) {
        if (source.position >= end) {
            // An empty looping clip must end here too, since fmod by zero gives not-a-number.
            if (!source.loop || frames == 0) {
                return false;
            }
            // The remainder keeps the loop in time: with 100 frames, position 100.5 goes on at
            // 0.5, not at 0.
            source.position = std::fmod(source.position, end);
        }
        const auto first = static_cast<std::size_t>(source.position);
        const double along = source.position - static_cast<double>(first);
        std::size_t second = first + 1;
        if (second >= frames) {
            // A loop blends its last frame into its first to avoid a click at the seam; a single
            // play holds the last frame.
            second = source.loop ? 0 : first;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t channel = channels == 1 ? 0 : side; // mono feeds both sides
            const double a = clip.samples[first * channels + channel];
            const double b = clip.samples[second * channels + channel];
            out[2 * frame + side] +=
                static_cast<std::int32_t>(std::lround((a + (b - a) * along) * gain));
        }
        source.position += step;
    }
    // Reports an end reached exactly with the buffer now, not one Mix later.
    return source.loop || source.position < end;
}

void AudioMixer::Mix(std::span<std::int16_t> out) {
    // Only whole stereo pairs are mixed; an odd last sample is set to zero at the end.
    sum.assign(out.size() - out.size() % 2, 0);
    for (auto& [id, source] : sources) {
        // MixSource dereferences the clip unchecked: Play sets `playing` only once a clip is in
        // place.
        if (source.playing && !source.paused && !MixSource(source, sum)) {
            source.playing = false;
            source.position = 0.0;
        }
    }
    std::transform(sum.begin(), sum.end(), out.begin(), [](std::int32_t value) {
        return static_cast<std::int16_t>(std::clamp(value, lowest, highest));
    });
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(sum.size()), out.end(), std::int16_t{0});
}

} // namespace platform

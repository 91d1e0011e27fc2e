/*
 * Connects a software mixer to SDL's sound device. Calls that control sources reach the mixer
 * through Locked on the caller's thread, while SDL's audio thread pulls samples from the same
 * mixer through Callback. The device lock keeps the two from using it at once. Without a device
 * there is no audio thread, so the same calls run unlocked and Play does nothing.
 */
#include "platform/backend/SdlAudioOutput.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <span>
#include <string>

namespace platform {

template <typename Change> auto SdlAudioOutput::Locked(Change&& change) const {
    struct Guard {
        std::uint32_t device;
        explicit Guard(std::uint32_t device) : device(device) {
            if (device != 0) {
                SDL_LockAudioDevice(device);
            }
        }
        // Runs after the return value of `change` is built, so a result such as IsPlaying's is
        // read entirely under the lock.
        ~Guard() {
            if (device != 0) {
                SDL_UnlockAudioDevice(device);
            }
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
    } guard(device);
    return change(mixer);
}

SdlAudioOutput::SdlAudioOutput(int preferredRate) : mixer(preferredRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogError(std::string("audio: no sound device (") + SDL_GetError() + "); sounds are off");
        return;
    }
    // Kept apart from `device`: the subsystem can start and the device still fail to open, and the
    // destructor must then quit the subsystem alone.
    subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = preferredRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    // Sample frames per buffer: 1024 at 48000 Hz is about 21 ms of sound.
    wanted.samples = 1024;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ; SDL converts any other difference for us.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        LogError(std::string("audio: cannot open the sound device (") + SDL_GetError() +
                 "); sounds are off");
        return;
    }
    // SDL opens devices paused, so the mixer can be replaced without the lock to match the
    // obtained rate. This must stay ahead of the unpause below, after which Callback may run at
    // any time.
    mixer = AudioMixer(obtained.freq);
    SDL_PauseAudioDevice(device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device ends the callbacks, which use `mixer` through a raw pointer to this
    // object, before the members are destroyed.
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// `length` counts bytes: 4096 bytes are 2048 samples, or 1024 stereo frames.
void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // SDL holds the device lock while it calls us.
    output->mixer.Mix(std::span(reinterpret_cast<std::int16_t*>(stream),
                                static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

AudioSourceId SdlAudioOutput::CreateSource() {
    return Locked([](AudioMixer& m) { return m.CreateSource(); });
}

void SdlAudioOutput::DestroySource(AudioSourceId source) {
    Locked([&](AudioMixer& m) { m.DestroySource(source); });
}

void SdlAudioOutput::Play(AudioSourceId source, AudioClipPtr clip, bool loop) {
    if (device == 0) {
        return; // no device: nothing plays, so nothing waits for an end that never comes
    }
    Locked([&](AudioMixer& m) { m.Play(source, std::move(clip), loop); });
}

void SdlAudioOutput::Stop(AudioSourceId source) {
    Locked([&](AudioMixer& m) { m.Stop(source); });
}

void SdlAudioOutput::Pause(AudioSourceId source) {
    Locked([&](AudioMixer& m) { m.Pause(source); });
}

void SdlAudioOutput::Resume(AudioSourceId source) {
    Locked([&](AudioMixer& m) { m.Resume(source); });
}

void SdlAudioOutput::SetVolume(AudioSourceId source, float volume) {
    Locked([&](AudioMixer& m) { m.SetVolume(source, volume); });
}

void SdlAudioOutput::SetMuted(AudioSourceId source, bool muted) {
    Locked([&](AudioMixer& m) { m.SetMuted(source, muted); });
}

bool SdlAudioOutput::IsPlaying(AudioSourceId source) const {
    return Locked([&](AudioMixer& m) { return m.IsPlaying(source); });
}

} // namespace platform

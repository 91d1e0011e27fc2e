/*
 * Keeps the settings on the component and forwards control to a source on the current audio
 * output, which Source() creates when Play first needs it. Calls go through Output(), which yields
 * the output only while it is the one the id came from, so an id is not used on a replacement.
 */
#include "platform/media/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"

namespace platform {

// `id` and `idOutput` keep their defaults: with a shared id, stopping or destroying one component
// would silence the other.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), playWhenEnabled(other.playWhenEnabled),
      volume(other.volume), muted(other.muted) {}

AudioOutput* AudioSource::Output() const {
    AudioOutput* output = Services::TryGet<AudioOutput>();
    return output != nullptr && output == idOutput ? output : nullptr;
}

AudioSourceId AudioSource::Source() {
    if (Output() != nullptr) {
        return id;
    }
    AudioOutput* output = Services::TryGet<AudioOutput>();
    if (output == nullptr) {
        return 0;
    }
    id = output->CreateSource();
    idOutput = output;
    // Hands over settings made earlier, which SetVolume and SetMuted could only store while there
    // was no source.
    output->SetVolume(id, volume);
    output->SetMuted(id, muted);
    return id;
}

void AudioSource::SetVolume(float value) {
    // Clamped before storing, so Volume() reports the value the output is given.
    volume = ClampVolume(value);
    if (AudioOutput* output = Output()) {
        output->SetVolume(id, volume);
    }
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    if (AudioOutput* output = Output()) {
        output->SetMuted(id, muted);
    }
}

void AudioSource::Play() {
    if (!clip) {
        LogError("audio: \"" + Object().Name() + "\" has no clip to play");
        return;
    }
    // Without an output the id is 0 and Play does nothing. Otherwise Source() has just matched
    // `idOutput` to the current output, so Output() is not null.
    if (const AudioSourceId source = Source()) {
        Output()->Play(source, clip, loop);
    }
}

void AudioSource::Stop() {
    if (AudioOutput* output = Output()) {
        output->Stop(id);
    }
}

void AudioSource::Pause() {
    if (AudioOutput* output = Output()) {
        output->Pause(id);
    }
}

void AudioSource::Resume() {
    if (AudioOutput* output = Output()) {
        output->Resume(id);
    }
}

bool AudioSource::IsPlaying() const {
    const AudioOutput* output = Output();
    return output != nullptr && output->IsPlaying(id);
}

void AudioSource::OnEnabled() {
    if (playWhenEnabled) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::OnDestroyed() {
    if (AudioOutput* output = Output()) {
        output->DestroySource(id);
    }
    // Forgetting the source makes a later Stop or a second OnDestroyed do nothing.
    id = 0;
    idOutput = nullptr;
}

} // namespace platform

/*
 * Chooses how to play one audio source from the particle counts of two systems, polled every
 * frame. `canStart` is the latch between the two states: set, the next living particle starts the
 * sound; cleared, only the total is watched.
 */
#include "ar_scenes/ButterfliesSound.h"

#include "platform/core/Require.h"

using platform::Require;

void ButterfliesSound::OnStarted() {
    _particleSystem =
        Require(particles, *this, "particles").FindComponent<platform::ParticleSystem>();
    _particleSystemPath = Require(particlesButterfliesPath, *this, "particlesButterfliesPath")
                              .FindComponent<platform::ParticleSystem>();
    _audio = Object().FindComponent<platform::AudioSource>();
}

void ButterfliesSound::OnEnabled() {
    // OnEnabled comes before OnStarted at the first showing, when `_audio` is still empty, hence
    // the test.
    if (platform::AudioSource* audio = _audio.Get()) {
        audio->SetVolume(1.0f);
        audio->loop = false;
        audio->Play();
    }
}

void ButterfliesSound::OnFrame() {
    const int n = Require(_particleSystem, *this, "particles' particle system").ParticleCount();
    const int m = Require(_particleSystemPath, *this, "particlesButterfliesPath' particle system")
                      .ParticleCount();
    platform::AudioSource& audio = Require(_audio, *this, "_audio");
    if (canStart) {
        if (n > 0) {
            // Volume and loop stay as they were; OnEnabled is what undoes the stream's 0.4 and
            // looping.
            audio.Play();
            canStart = false;
        } else if (m > 0) {
            audio.SetVolume(0.4f);
            audio.loop = true;
            audio.Play();
            canStart = false;
        }
    } else if (n + m < 50) {
        audio.Stop();
        canStart = true;
    }
}

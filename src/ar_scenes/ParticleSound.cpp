/*
 * Checks the particle count every frame and uses `canStart` to let one burst sound only once.
 */
#include "ar_scenes/ParticleSound.h"

#include "platform/core/Require.h"

using platform::Require;

void ParticleSound::OnStarted() {
    _particleSystem =
        Require(particles, *this, "particles").FindComponent<platform::ParticleSystem>();
    _audio = Object().FindComponent<platform::AudioSource>();
}

void ParticleSound::OnFrame() {
    const int count = Require(_particleSystem, *this, "particles' particle system").ParticleCount();
    // Counts of 0, 5, 3, 0, 4 play the sound twice, at 5 and at 4.
    if (canStart && count > 0) {
        Require(_audio, *this, "_audio").Play();
        canStart = false;
    } else if (count == 0) {
        canStart = true;
    }
}

// The butterflies' sound, following the butterflies: played while the first cloud is alive
// (at full volume, once), or looped at 0.4 while only the later stream is; stopped whenever
// fewer than 50 are alive in all, and started again at the next frame that finds some.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"

class ButterfliesSound : public platform::Component {
public:
    // The objects carrying the first cloud's and the stream's particle systems.
    platform::Ref<platform::SceneObject> particles;
    platform::Ref<platform::SceneObject> particlesButterfliesPath;
    bool canStart = true;

    void OnStarted() override;
    // Every showing but the first: plays at full volume, once.
    void OnEnabled() override;
    void OnFrame() override;

private:
    platform::Ref<platform::AudioSource> _audio;
    platform::Ref<platform::ParticleSystem> _particleSystem;
    platform::Ref<platform::ParticleSystem> _particleSystemPath;
};

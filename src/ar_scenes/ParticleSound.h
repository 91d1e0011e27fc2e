// Plays its sound once each time the watched particle system goes from no particles to some.
#pragma once

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/media/AudioSource.h"

class ParticleSound : public platform::Component {
public:
    // The object carrying the watched particle system.
    platform::Ref<platform::SceneObject> particles;
    bool canStart = true;

    void OnStarted() override;
    void OnFrame() override;

private:
    platform::Ref<platform::AudioSource> _audio;
    platform::Ref<platform::ParticleSystem> _particleSystem;
};

/*
 * Links the clip's named animation events to two sounds and one callback list. The handlers are
 * registered at creation, but the audio sources are looked up only at start, so the two sound
 * handlers depend on OnStarted having run, while the rest relay needs no source.
 */
#include "ar_scenes/JaguarScript.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"

#include <vector>

void JaguarScript::OnCreated() {
    using platform::AnimationEvents;
    AnimationEvents::Register<JaguarScript>("JaguarAttackCallback",
                                            &JaguarScript::JaguarAttackCallback);
    AnimationEvents::Register<JaguarScript>("JaguarRestCallback",
                                            &JaguarScript::JaguarRestCallback);
    AnimationEvents::Register<JaguarScript>("JaguarRestSoundCallback",
                                            &JaguarScript::JaguarRestSoundCallback);
}

void JaguarScript::OnStarted() {
    const std::vector<platform::AudioSource*> sources =
        Object().FindComponents<platform::AudioSource>();
    // The sources are told apart only by their order, and with fewer than two sources[1] would
    // read past the end. Sources beyond the second are ignored.
    if (sources.size() < 2) {
        throw platform::MissingField("JaguarScript: " + Object().Name() +
                                     " needs two audio sources (rest, then attack)");
    }
    jaguarAttackAudio = sources[1];
    jaguarRestAudio = sources[0];
}

void JaguarScript::JaguarAttackCallback() {
    platform::Require(jaguarAttackAudio, *this, "jaguarAttackAudio").Play();
}

void JaguarScript::JaguarRestCallback() {
    OnJaguarRest.Invoke();
}

void JaguarScript::JaguarRestSoundCallback() {
    platform::Require(jaguarRestAudio, *this, "jaguarRestAudio").Play();
}

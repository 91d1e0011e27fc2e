/*
 * Turns named clip events into one sound and two callback lists. The handlers are registered at
 * creation and the audio source is looked up at start, so only the sound handler depends on
 * OnStarted having run.
 */
#include "ar_scenes/MonkeyScript.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"

void MonkeyScript::OnCreated() {
    using platform::AnimationEvents;
    AnimationEvents::Register<MonkeyScript>("MonkeySoundCallback",
                                            &MonkeyScript::MonkeySoundCallback);
    AnimationEvents::Register<MonkeyScript>("MonkeyScaredCallback",
                                            &MonkeyScript::MonkeyScaredCallback);
    AnimationEvents::Register<MonkeyScript>("MonkeyHiddenCallback",
                                            &MonkeyScript::MonkeyHiddenCallback);
}

void MonkeyScript::OnStarted() {
    // The result is not checked here; that is left to MonkeySoundCallback, when the sound is
    // needed.
    monkeyAudio = Object().FindComponent<platform::AudioSource>();
}

void MonkeyScript::MonkeySoundCallback() {
    platform::Require(monkeyAudio, *this, "monkeyAudio").Play();
}

void MonkeyScript::MonkeyScaredCallback() {
    OnMonkeyScared.Invoke();
}

void MonkeyScript::MonkeyHiddenCallback() {
    OnMonkeyHidden.Invoke();
}

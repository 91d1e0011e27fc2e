/*
 * Reacts to events raised by the monkey and jaguar scripts by switching objects, animators and
 * particles. The handlers keep no state of their own, so the scene's progress lies in what is
 * active, and InitialState can rewind it at start and at every hiding.
 */
#include "ar_scenes/JaguarSceneScript.h"

#include "platform/core/Require.h"
#include "platform/core/SceneObject.h"

using platform::Require;

void JaguarSceneScript::OnStarted() {
    InitialState();
    // The listeners are added here and not at each showing, so showing the scene again does not
    // make a handler run twice.
    Require(monkeyScript, *this, "monkeyScript")
        .OnMonkeyScared.Add(*this, &JaguarSceneScript::JaguarAttacts);
    Require(monkeyScript, *this, "monkeyScript")
        .OnMonkeyHidden.Add(*this, &JaguarSceneScript::LeavesFall);
    Require(jaguarScript, *this, "jaguarScript")
        .OnJaguarRest.Add(*this, &JaguarSceneScript::JaguarContinueRest);
}

void JaguarSceneScript::OnDisabled() {
    InitialState();
}

void JaguarSceneScript::InitialState() {
    // Needed because JaguarContinueRest switches the monkey off at the end of a run.
    Require(monkeyScript, *this, "monkeyScript").Object().SetActive(true);
    Require(jaguarAnimator, *this, "jaguarAnimator").Object().SetActive(false);
    for (const platform::Ref<platform::Animator>& bush : bushAnimators) {
        // Only the bush's animator is disabled; its object is left as it is, so the bush stays in
        // view without moving.
        Require(bush, *this, "bushAnimators").SetEnabled(false);
    }
}

void JaguarSceneScript::JaguarAttacts() {
    // The jaguar's object has to be active before JaguarContinueRest can send its animator to
    // "Rest".
    Require(jaguarAnimator, *this, "jaguarAnimator").Object().SetActive(true);
    for (const platform::Ref<platform::Animator>& bush : bushAnimators) {
        Require(bush, *this, "bushAnimators").SetEnabled(true);
    }
}

void JaguarSceneScript::LeavesFall() {
    Require(leavesParticleSystem, *this, "leavesParticleSystem").Play();
}

void JaguarSceneScript::JaguarContinueRest() {
    Require(jaguarAnimator, *this, "jaguarAnimator").RaiseTrigger("Rest");
    Require(monkeyScript, *this, "monkeyScript").Object().SetActive(false);
}

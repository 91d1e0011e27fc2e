// Ties the jaguar scene's clips together: when the monkey is scared the jaguar comes into view
// and the bushes start moving; when the monkey has hidden the leaves fall; when the jaguar
// settles, it is sent to its rest ("Rest") and the monkey leaves. Hidden, the scene is back to
// the monkey alone, the jaguar away and the bushes still.
#pragma once

#include "ar_scenes/JaguarScript.h"
#include "ar_scenes/MonkeyScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

class JaguarSceneScript : public platform::Component {
public:
    platform::Ref<MonkeyScript> monkeyScript;
    platform::Ref<JaguarScript> jaguarScript;
    // Its object is the jaguar.
    platform::Ref<platform::Animator> jaguarAnimator;
    platform::Ref<platform::ParticleSystem> leavesParticleSystem;
    std::vector<platform::Ref<platform::Animator>> bushAnimators;

    // Applies the initial state and listens to the monkey and the jaguar, once for its life.
    void OnStarted() override;
    // The initial state again.
    void OnDisabled() override;

private:
    void InitialState();
    void JaguarAttacts();
    void LeavesFall();
    void JaguarContinueRest();
};

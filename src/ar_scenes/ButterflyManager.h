// Runs the butterfly scene each time it is shown: 2 s after, while the cloud of butterflies is
// still alive, it waits 4 s more and starts the cloak; once the cloak has nearly vanished the
// flower casts its shadow and the monarch flies in ("Fly"); at the monarch clip's first marked
// moment it poses on the flower ("Pose"), at the next the stream of butterflies starts along its
// path. Hidden, the cloak is put back, the shadow switched off and the monarch restarted
// ("Restart").
#pragma once

#include "ar_scenes/ButterflyAnimationScript.h"
#include "ar_scenes/InvisibilityCloak.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/scene3d/SurfaceRenderer.h"

class ButterflyManager : public platform::Component {
public:
    static constexpr float TIME_BUTTERFLIES_STARTS_MOVING_UP = 4.0f;

    platform::Ref<InvisibilityCloak> invisibilityCloak;
    platform::Ref<platform::ParticleSystem> butterflyParticles;
    platform::Ref<platform::ParticleSystem> butterflyPathParticles;
    platform::Ref<platform::Animator> butterflyAnimator;
    platform::Ref<ButterflyAnimationScript> butterflyAnimationScript;
    platform::Ref<platform::SurfaceRenderer> flowerRenderer;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    platform::Sequence ParticleSequence();
    void CloakStep();
    void FlyStep();
    void PoseStep();
    void PathStep();

    platform::SequenceHandle particleSequence;
};

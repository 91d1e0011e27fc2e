/*
 * Chains the scene's steps through callbacks. A polling sequence starts the cloak, the cloak calls
 * FlyStep, and the clip's events then call PoseStep and PathStep in turn, because each step
 * replaces the callback that led to it. OnEnabled sets the chain to its beginning again.
 */
#include "ar_scenes/ButterflyManager.h"

#include "platform/core/Log.h"
#include "platform/core/Require.h"
#include "platform/core/Time.h"

using platform::Require;

void ButterflyManager::OnEnabled() {
    platform::Log("Enabled");
    particleSequence = StartSequence(ParticleSequence());
    Require(butterflyAnimationScript, *this, "butterflyAnimationScript")
        .SetCallback({*this, &ButterflyManager::PoseStep});
}

platform::Sequence ButterflyManager::ParticleSequence() {
    co_await platform::seconds(2.0f);
    // The time is taken after the 2 s wait, so the cloak starts a little over 6 s after the scene
    // is shown.
    const float t0 = platform::Time();
    bool cloakStarted = false;
    for (;;) {
        // A cloud that dies before then ends the sequence, and the cloak is not started in that
        // showing.
        if (!Require(butterflyParticles, *this, "butterflyParticles").IsAlive(true)) {
            co_return;
        }
        // The loop keeps running while the cloud lives, so the flag is needed to stop the cloak
        // being started again at each frame.
        if (!cloakStarted && platform::Time() - t0 > TIME_BUTTERFLIES_STARTS_MOVING_UP) {
            cloakStarted = true;
            CloakStep();
        }
        co_await platform::next_frame();
    }
}

void ButterflyManager::CloakStep() {
    Require(invisibilityCloak, *this, "invisibilityCloak")
        .StartAnimation({*this, &ButterflyManager::FlyStep});
}

void ButterflyManager::FlyStep() {
    Require(flowerRenderer, *this, "flowerRenderer").shadows = true;
    Require(butterflyAnimator, *this, "butterflyAnimator").RaiseTrigger("Fly");
}

void ButterflyManager::PoseStep() {
    // The next clip event has the same name, so the callback must change here or it would raise
    // "Pose" again.
    Require(butterflyAnimationScript, *this, "butterflyAnimationScript")
        .SetCallback({*this, &ButterflyManager::PathStep});
    Require(butterflyAnimator, *this, "butterflyAnimator").RaiseTrigger("Pose");
}

void ButterflyManager::PathStep() {
    Require(butterflyPathParticles, *this, "butterflyPathParticles").Play();
    // With the callback cleared, later events of the clip cannot start the stream again.
    Require(butterflyAnimationScript, *this, "butterflyAnimationScript").SetCallback(nullptr);
}

void ButterflyManager::OnDisabled() {
    Require(invisibilityCloak, *this, "invisibilityCloak").RestartValues();
    Require(flowerRenderer, *this, "flowerRenderer").shadows = false;
    Require(butterflyAnimator, *this, "butterflyAnimator").RaiseTrigger("Restart");
}

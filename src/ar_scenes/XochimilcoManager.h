// The canal scene, on the scene's root (which it moves): 9 s after the scene is shown the whole
// scene shakes (a random jump every second rendered frame, numberZShakes + 1 of them), rises,
// the canoe glides off towards -X and hides, and the swarm of small axolotls sinks out of view,
// each by fixed steps per rendered frame. Hidden, everything goes back home.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/math/Vec3.h"
#include "platform/media/AudioSource.h"

class XochimilcoManager : public platform::Component {
public:
    // Only Y is read: the height at which the rise ends.
    platform::Vec3 finalAllYPos;
    // Only X is read: where the canoe leaves.
    platform::Vec3 finalCayucoPos;
    // Only Y is read: the depth at which the axolotls vanish.
    platform::Vec3 finalParticulasAjolotesPos;
    // Per-axis bounds of the random shake.
    platform::Vec3 shakePosF;
    platform::Vec3 shakePosS;
    // The shake runs numberZShakes + 1 times.
    int numberZShakes = 0;
    float moveSpeed = 0.02f;
    platform::Ref<platform::SceneObject> cayuco;
    platform::Ref<platform::SceneObject> particulasAjolotes;
    // The scene's sounds; the scene plays them, the manager only holds them.
    platform::Ref<platform::AudioSource> audioXochimilco;
    platform::Ref<platform::AudioSource> audioAjolote;

    // Back home: root, canoe and swarm at their home positions, shown, every phase off.
    void Init();

    // Takes the home positions.
    void OnStarted() override;
    // Starts the 9 s wait.
    void OnEnabled() override;
    // One phase, the first whose flag is set.
    void OnFrame() override;
    // Init().
    void OnDisabled() override;

private:
    platform::Sequence WaitThenShake();
    void Shake();
    void Rise();
    void CanoeLeaves();
    void AxolotlsSink();
    void ResetPhases();

    bool shakeOverAll = false;
    bool moveOverY = false;
    bool stopMovingOverY = false;
    bool moveParticulasAjolotes = false;
    bool shake = true;
    int controlNumberAllShakes = 0;
    platform::Vec3 actualPos;
    platform::Vec3 actualPosCayuco;
    platform::Vec3 actualPosParticulasAjolotes;
    platform::Vec3 originalPos;
    platform::Vec3 originalPosCayuco;
    platform::Vec3 originalPosParticulasAjolotes;
    // The home positions are known (the component has started).
    bool homeTaken = false;
};

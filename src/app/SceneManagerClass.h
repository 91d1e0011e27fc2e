// Navigation that records the back history: opening another screen pushes the one being left.
#pragma once

#include "platform/core/Component.h"

#include <string>

class SceneManagerClass : public platform::Component {
public:
    // Pushes the active scene's name onto the history and loads `scene`, unless it is the scene
    // already shown (then nothing happens: no push, no reload).
    static void OpenScene(const std::string& scene);

    // For controls and holders of the component: OpenScene(name).
    void LoadScene(const std::string& name) { OpenScene(name); }
};

// The back step: pops the last scene left and loads it directly (no push). Nothing happens with
// an empty history.
void BackStep();

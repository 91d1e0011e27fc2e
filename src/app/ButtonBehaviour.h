// The two answers of the question that closes the tutorial: whether to see it again at the next
// start. Either answer then opens the carousel.
#pragma once

#include "app/SceneManagerClass.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ButtonBehaviour : public platform::Component {
public:
    platform::Ref<SceneManagerClass> sceneManagerClass;

    // Show the tutorial again: "TutorialSeen" 0.
    void acceptButton();
    // Do not show it again: "TutorialSeen" 1.
    void declineButton();

private:
    void Answer(int tutorialSeen);
};

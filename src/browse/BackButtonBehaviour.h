// The header's back button: the back step, except on the banknote screen, where it first closes
// an open element or information panel, and on the AR screen, where it first puts back an opened
// security element. The screen decides the handler when the component starts. The back key
// (Escape in the window, the phone's back key) presses it, with or without the screen reader;
// screens without a back button take no back key.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

#include <string>

class HeaderManager;

class BackButtonBehaviour : public platform::Component {
public:
    // Editor-set; used on the banknote screen.
    platform::Ref<HeaderManager> headerManager;
    platform::Ref<platform::Button> button;
    // The scene active when the component started.
    std::string currentScene;

    // Shows the button and adds the click handler of the active scene (none on other scenes).
    void OnStarted() override;
    // A back key of this frame presses the button.
    void OnFrame() override;

    // Pops the back history and loads the scene found there.
    void Back();
    // The element panel ("ElementoInfo"), else the information panel ("BilleteInfo"), else back
    // to "MainUI" without touching the history.
    void ClickSceneBillete();
    // An opened element on "TouchesElementHandler", else Back().
    void ClickSceneAR();
};

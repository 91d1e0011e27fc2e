// The single button of the terms screen: accepts the terms on first use (accept mode: no header,
// label "Acepto") and lets an accepted user revoke them when the screen was opened for review
// (review mode: header shown, label "No acepto", the terms panel lowered under the header).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>

class ContractButtonScript : public platform::Component {
public:
    // The screen's header, with its back button.
    platform::Ref<platform::SceneObject> header;
    // The panel holding the terms text; needs a rectangle.
    platform::Ref<platform::SceneObject> panel;

    void OnStarted() override;
    // Bound to the button: revokes accepted terms (and stays), or accepts them, which also ends a
    // review (viewContract true again), and starts the app again from "SplashScreen".
    void OnClickButton();

private:
    void AcceptMode();
    void ReviewMode();
    void PlacePanel(float upperAnchorY, float upperOffsetY);
    void SetLabel(const std::string& label);
};

// The tutorial's text block (page title and description) and its ready button, which the page
// animation slides and fades.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/ui/Text.h"

class ElementoInfoTutorial : public platform::Component {
public:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> descriptionText;
    // The ready button: a picture with its label text as child 0.
    platform::Ref<platform::SceneObject> buttonReady;

    // Takes the resting places and the texts' colour.
    void OnStarted() override;

    // p from 0 (at rest) to 1: the block slides right by up to 30 units and fades out, the texts
    // 5 units further.
    void SetPosition(float p);
    // The button's picture at alpha 1 - v; its label takes the texts' colour.
    void SetButtonAlpha(float v);
    // Shows or hides the ready button; shown, it starts fully transparent.
    void SetActiveButton(bool active);
    bool IsButtonActive() const;

private:
    platform::Graphic* ButtonImage() const;
    platform::Graphic* ButtonLabel() const;

    platform::Vec3 position;
    float xOrigin = 0.0f;
    platform::Color textsColor;
    platform::Color buttonImageColor;
    platform::Vec3 titleTextPosition;
    platform::Vec3 descriptionTextPosition;
    float xOriginTitleTextPosition = 0.0f;
    float xOriginDescriptionPositionText = 0.0f;
};

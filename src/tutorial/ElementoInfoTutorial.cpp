/*
 * Moves and fades the tutorial's text block and ready button to match a progress value handed in
 * by the caller. OnStarted records the resting places, and SetPosition adds its offsets to those
 * records rather than to the current places, so repeated calls don't drift. The texts' colour is
 * shared: SetPosition sets its alpha and SetButtonAlpha copies it to the button's label, so within
 * a frame SetPosition has to come first.
 */
#include "tutorial/ElementoInfoTutorial.h"

#include "platform/core/Require.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <string>

namespace {

constexpr float blockSlide = 30.0f;
constexpr float textSlide = 5.0f;

} // namespace

void ElementoInfoTutorial::OnStarted() {
    position = Object().LocalPosition();
    xOrigin = position.x;
    platform::Text& title = platform::Require(titleText, *this, "titleText");
    platform::Text& description = platform::Require(descriptionText, *this, "descriptionText");
    textsColor = title.color;
    titleTextPosition = title.Object().LocalPosition();
    descriptionTextPosition = description.Object().LocalPosition();
    xOriginTitleTextPosition = titleTextPosition.x;
    xOriginDescriptionPositionText = descriptionTextPosition.x;
}

void ElementoInfoTutorial::SetPosition(float p) {
    // p = 0.5 offsets the block by 15 and the texts by 2.5, at alpha 0.5. Negative values count as
    // 0; there is no upper clamp, so the caller has to keep p at or below 1 for alpha to stay in
    // range.
    p = std::max(p, 0.0f);
    position.x = xOrigin + blockSlide * p;
    Object().SetLocalPosition(position);
    textsColor.a = 1.0f - p;
    platform::Text& title = platform::Require(titleText, *this, "titleText");
    platform::Text& description = platform::Require(descriptionText, *this, "descriptionText");
    title.color = textsColor;
    description.color = textsColor;
    titleTextPosition.x = xOriginTitleTextPosition + textSlide * p;
    descriptionTextPosition.x = xOriginDescriptionPositionText + textSlide * p;
    title.Object().SetLocalPosition(titleTextPosition);
    description.Object().SetLocalPosition(descriptionTextPosition);
}

platform::Graphic* ElementoInfoTutorial::ButtonImage() const {
    return platform::Require(buttonReady, *this, "buttonReady").FindComponent<platform::Graphic>();
}

platform::Graphic* ElementoInfoTutorial::ButtonLabel() const {
    platform::SceneObject& button = platform::Require(buttonReady, *this, "buttonReady");
    if (button.ChildCount() == 0) {
        return nullptr;
    }
    return button.Child(0).FindComponent<platform::Graphic>();
}

void ElementoInfoTutorial::SetButtonAlpha(float v) {
    buttonImageColor.a = 1.0f - v;
    if (platform::Graphic* label = ButtonLabel()) {
        label->color = textsColor;
    }
    if (platform::Graphic* image = ButtonImage()) {
        image->color = buttonImageColor;
    }
}

void ElementoInfoTutorial::SetActiveButton(bool active) {
    platform::SceneObject& button = platform::Require(buttonReady, *this, "buttonReady");
    button.SetActive(active);
    if (!active) {
        return;
    }
    platform::Graphic* image = ButtonImage();
    // The picture's own red, green and blue are kept and alpha goes to 0; without a picture, white
    // stands in. The label borrows this colour until SetButtonAlpha gives it the texts' colour.
    buttonImageColor = (image ? image->color : platform::Color::White()).WithAlpha(0.0f);
    if (image) {
        image->color = buttonImageColor;
    }
    if (platform::Graphic* label = ButtonLabel()) {
        label->color = buttonImageColor;
    }
}

bool ElementoInfoTutorial::IsButtonActive() const {
    return buttonReady && buttonReady->ActiveFlag();
}

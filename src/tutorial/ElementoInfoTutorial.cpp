#include "tutorial/ElementoInfoTutorial.h"

#include "platform/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr float blockSlide = 30.0f;
constexpr float textSlide = 5.0f;

template <class T> T& Require(const platform::Ref<T>& ref, const char* field) {
    if (!ref) {
        throw std::runtime_error(std::string("ElementoInfoTutorial: ") + field + " not set");
    }
    return *ref;
}

} // namespace

void ElementoInfoTutorial::OnStarted() {
    position = Object().LocalPosition();
    xOrigin = position.x;
    platform::Text& title = Require(titleText, "titleText");
    platform::Text& description = Require(descriptionText, "descriptionText");
    textsColor = title.color;
    titleTextPosition = title.Object().LocalPosition();
    descriptionTextPosition = description.Object().LocalPosition();
    xOriginTitleTextPosition = titleTextPosition.x;
    xOriginDescriptionPositionText = descriptionTextPosition.x;
}

void ElementoInfoTutorial::SetPosition(float p) {
    p = std::max(p, 0.0f);
    position.x = xOrigin + blockSlide * p;
    Object().SetLocalPosition(position);
    textsColor.a = 1.0f - p;
    platform::Text& title = Require(titleText, "titleText");
    platform::Text& description = Require(descriptionText, "descriptionText");
    title.color = textsColor;
    description.color = textsColor;
    titleTextPosition.x = xOriginTitleTextPosition + textSlide * p;
    descriptionTextPosition.x = xOriginDescriptionPositionText + textSlide * p;
    title.Object().SetLocalPosition(titleTextPosition);
    description.Object().SetLocalPosition(descriptionTextPosition);
}

platform::Graphic* ElementoInfoTutorial::ButtonImage() const {
    return Require(buttonReady, "buttonReady").FindComponent<platform::Graphic>();
}

platform::Graphic* ElementoInfoTutorial::ButtonLabel() const {
    platform::SceneObject& button = Require(buttonReady, "buttonReady");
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
    platform::SceneObject& button = Require(buttonReady, "buttonReady");
    button.SetActive(active);
    if (!active) {
        return;
    }
    platform::Graphic* image = ButtonImage();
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

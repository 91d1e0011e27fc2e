/*
 * Supplies the default answers the screen reader asks of an element: activity and place follow the
 * reference object when one is set, while interactability and activation come from a Button on the
 * element's own object.
 */
#include "platform/reader/AccessibleElement.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

bool AccessibleElement::IsInteractable() {
    const Button* button = Object().FindComponent<Button>();
    return button != nullptr && button->IsInteractable();
}

void AccessibleElement::Interact() {
    if (Button* button = Object().FindComponent<Button>()) {
        button->Click();
    }
}

bool AccessibleElement::IsElementActive() {
    if (!IsEnabledInTree() || IsDestroying()) {
        return false;
    }
    // A reference object that was set and is gone stands for nothing on screen.
    if (referenceObject.IsDangling()) {
        return false;
    }
    if (const SceneObject* reference = referenceObject.Get();
        reference != nullptr && !reference->IsActiveInTree()) {
        return false;
    }
    // Only the Button kind must also be interactable; a Toggle or Slider kind stays active here
    // without that test.
    return kind != AccessibleKind::Button || IsInteractable();
}

std::string AccessibleElement::SpokenLabel() {
    // An element that fills its own label gets it returned even when empty, so the Text below is
    // not consulted.
    if (!label.empty() || AutoFillTextLabel()) {
        return label;
    }
    if (const Text* text = Object().FindComponentBelow<Text>()) {
        return text->text;
    }
    return {};
}

SceneObject& AccessibleElement::PlaceObject() {
    if (SceneObject* reference = referenceObject.Get()) {
        return *reference;
    }
    return Object();
}

} // namespace platform

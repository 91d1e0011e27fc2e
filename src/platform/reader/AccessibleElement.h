// The screen reader's view of one control: a spoken label, a kind, a place in the reading order,
// and what activating it does. Add it to a button, text or picture on a canvas (or derive from it
// for an app's own kind of element, like the carousel's banknote items).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace platform {

// The kinds of element the reader knows; apps may add their own values after the last one.
enum class AccessibleKind : int {
    Button = 0,
    Label = 1,
    Image = 2,
    Toggle = 3,
    Slider = 4,
    Dropdown = 5,
    TextEdit = 6,
    // First value free for an app's own kinds.
    AppDefined = 7,
};

class AccessibleElement : public Component {
public:
    // What the reader says for this element. Filled from the element's own text (a Text on the
    // object or its children) when AutoFillTextLabel() is false and the label is empty.
    std::string label;
    AccessibleKind kind = AccessibleKind::Label;
    // Elements with a manual position (>= 0) come first, in ascending position; the others
    // follow top to bottom, then left to right on screen.
    int manualPosition = -1;
    // When set, the element stands for this object: its place on screen and its activity.
    Ref<SceneObject> referenceObject;

    // --- What derived kinds may override; the defaults suit plain texts, pictures and buttons.
    // Once, when the reader first meets the element: building an order or focusing it.
    virtual void AutoInitialize() {}
    // True when the element supplies its own label (the reader then never reads its text).
    virtual bool AutoFillTextLabel() { return false; }
    // Whether activating does anything (a Button on the object that is interactable).
    virtual bool IsInteractable();
    // What activation does: clicks the object's Button by default.
    virtual void Interact();
    // Whether the reader may stop on it: enabled, object active in the hierarchy (and the
    // reference object, when set), and interactable or a non-button kind.
    virtual bool IsElementActive();
    // Called with true when the element receives the focus and false when it loses it.
    virtual void HoverHighlight(bool enable) { (void)enable; }

    // The label to speak now: `label`, or the text found on the object when it is empty.
    std::string SpokenLabel();
    // The object whose screen rectangle the element occupies.
    SceneObject& PlaceObject();

private:
    friend class StandardScreenReader;
    // Whether AutoInitialize ran; a copy of the element (Copy) starts over.
    struct OnceFlag {
        bool done = false;
        OnceFlag() = default;
        OnceFlag(const OnceFlag&) {}
        OnceFlag& operator=(const OnceFlag&) { return *this; }
    };
    OnceFlag autoInitialized;
};

} // namespace platform

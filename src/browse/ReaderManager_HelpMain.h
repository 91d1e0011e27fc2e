// The screen reader on the help area: the focus goes to the first text of the topic shown, and
// swiping back past the topic's title leads to the header's help button.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class HeaderManager;

class ReaderManager_HelpMain : public platform::Component {
public:
    bool isAccesibilityEnabled = false;
    // Editor-set: the parent of the three topic areas.
    platform::Ref<platform::SceneObject> WorkArea;
    platform::Ref<HeaderManager> headerManager;

    // Closes the header's panels and, one frame later, focuses the first text of the topic
    // shown (child 0 of child 0 of child 0 of the topic holds the texts); the first time, the
    // screen says where the user is before it ("Ayuda").
    void FocusArea();

    // With the screen reader on, registers the left-bound and right-bound handlers.
    void OnStarted() override;
    // Clears the handlers it registered, so that none runs once the screen is left.
    void OnDestroyed() override;

private:
    platform::Sequence FocusNextFrame(platform::Ref<platform::SceneObject> text);
    void LeftBorder();
    void RightBorder();

    bool announced = false;
};

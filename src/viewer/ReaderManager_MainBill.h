// The banknote viewer's screen-reader rules: the front side gets the first focus, and swiping
// back past the first element leads to the header's help button (from the flip or UV button or
// the title) or to the side of the note that shows (from a marker).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ReaderManager_MainBill : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> buttonHelp;
    platform::Ref<platform::SceneObject> billFront;
    platform::Ref<platform::SceneObject> billTransform;

    bool isAccesibilityEnabled = false;

    void OnStarted() override;
    void OnDestroyed() override;

private:
    platform::Sequence FocusFront();
    void OnLeftBound();
    void OnRightBound();
};

// A notice that shows itself when its scene starts, except on iOS, and closes on its button.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class AlertPopUpBehaviour : public platform::Component {
public:
    platform::Ref<platform::SceneObject> alertPopup;

    // Off iOS the notice becomes active; on iOS it stays as placed.
    void OnStarted() override;
    // Bound to the notice's button: hides the notice.
    void AcceptButton();
};

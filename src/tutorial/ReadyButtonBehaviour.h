// The tutorial's ready button: ends the paging and shows the overlay with the closing question.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ReadyButtonBehaviour : public platform::Component {
public:
    // The opaque overlay that carries the closing question.
    platform::Ref<platform::SceneObject> opaqueFilter;

    void onClickButton();
};

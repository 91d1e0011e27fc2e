// The button that opens the thanks screen.
#pragma once

#include "platform/core/Component.h"

class ButtonAgradecimientos : public platform::Component {
public:
    void OnClickButtonBehaviour();
};

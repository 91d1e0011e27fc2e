// The button that opens the terms screen for review from inside the app.
#pragma once

#include "platform/core/Component.h"

class ButtonContractBehaviour : public platform::Component {
public:
    // Marks the terms as opened for review (viewContract false), then opens "ContractScene".
    void OnClickButtonBehaviour();
};

// A two-button dialog whose title, button labels and button actions are set by code. The caller
// assigns the actions, then activates the dialog's object; the dialog never closes itself.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

class AlertPopup : public platform::Component {
public:
    using EventHandler = std::function<void()>;

    platform::Ref<platform::Text> text;
    platform::Ref<platform::Text> textButtonUpdate;
    platform::Ref<platform::Text> textButtonContinue;
    EventHandler buttonUpdateClicked;
    EventHandler buttonContinueClicked;

    void SetTitle(const std::string& title);
    void SetButtonNames(const std::string& name1, const std::string& name2);

    // Bound to the two buttons; a button whose action is not set does nothing.
    void ClickButtonUpdate();
    void ClickButtonContinue();
};

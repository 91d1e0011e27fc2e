// The header bar's two drop-down panels, the main menu and the help menu: at most one is open,
// and with the screen reader on, opening one moves the focus into it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class HeaderManager : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> helpButton;
    platform::Ref<platform::SceneObject> panelMainMenu;
    platform::Ref<platform::SceneObject> panelHelpMenu;
    // Whether the screen reader was on when the component started.
    bool isAccesibilityEnabled = true;

    // The menu button: toggles the main menu, closes the help menu.
    void ShowMainMenuPanel();
    // The help button: toggles the help menu, closes the main menu.
    void ShowHelpPanel();
    void HidePanels();

    void OnStarted() override;

private:
    platform::Sequence FocusFirstEntry(platform::Ref<platform::SceneObject> panel);
};

// Shows or hides a panel and each of its direct children together.
void SetPanelShown(platform::SceneObject& panel, bool shown);

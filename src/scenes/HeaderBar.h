// The header shared by the browsing screens: a bar with the back button, the screen's title, the
// help button and the menu button, and the two drop-down panels (main menu: terms, thanks and
// the help topics; help menu: the three help topics). It has a canvas of its own drawn above the
// screen's content, with the touch routing that closes the panels.
#pragma once

#include <string>
#include <vector>

class BackButtonBehaviour;
class ButtonHelpBehaviour;
class HeaderManager;
namespace platform {
class Scene;
class SceneObject;
} // namespace platform

struct HeaderBarOptions {
    std::string title;
    // Screens that offer a way back show the back button.
    bool backButton = true;
};

struct HeaderBar {
    // The header's canvas: everything below belongs to the header.
    platform::SceneObject* root = nullptr;
    HeaderManager* manager = nullptr;
    platform::SceneObject* menuButton = nullptr;
    platform::SceneObject* helpButton = nullptr;
    // Null without a back button.
    BackButtonBehaviour* back = nullptr;
    platform::SceneObject* panelMainMenu = nullptr;
    platform::SceneObject* panelHelpMenu = nullptr;
    // Every help-topic entry of both panels, for the help area to point at its work area.
    std::vector<ButtonHelpBehaviour*> helpButtons;
};

// Height of the bar in canvas units, for screens that lay their content out below it.
inline constexpr float headerBarHeight = 170.0f;

HeaderBar BuildHeaderBar(platform::Scene& scene, const HeaderBarOptions& options);

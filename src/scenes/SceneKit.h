// Small building blocks for the screens' layouts: canvases, rectangles, pictures, texts and
// buttons placed by anchors, the way a scene's author would lay them out.
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>

namespace platform {
class Button;
class Canvas;
class Image;
class UiRect;
class Scene;
class Text;
} // namespace platform

namespace scenekit {

// Where a rectangle sits in its parent: anchors and pivot as fractions, position and size in
// canvas units (1080 x 1920 reference).
struct Place {
    platform::Vec2 anchorMin{0.5f, 0.5f};
    platform::Vec2 anchorMax{0.5f, 0.5f};
    platform::Vec2 pivot{0.5f, 0.5f};
    platform::Vec2 position{};
    platform::Vec2 size{100.0f, 100.0f};

    // A fixed-size rectangle whose pivot sits at `position` from the anchor point `anchor`.
    static Place At(platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size,
                    platform::Vec2 pivot = {0.5f, 0.5f});
    // Stretched between the anchors, inset by the offsets from the lower-left and upper-right
    // corners (positive insets shrink the rectangle).
    static Place Stretch(platform::Vec2 anchorMin = {0, 0}, platform::Vec2 anchorMax = {1, 1},
                         platform::Vec2 insetMin = {}, platform::Vec2 insetMax = {});
    // The whole parent.
    static Place Fill() { return Stretch(); }
};

// The screen the scene is built for, in canvas units (the screen's pixels over the canvas's
// scale factor), and whether it is wider than tall: screens lay themselves out for it when they
// are built.
platform::Vec2 CanvasUnits();
bool IsLandscape();

// A root canvas over the whole screen.
platform::SceneObject& MakeCanvas(platform::Scene& scene, std::string name, int sortOrder = 0);
// An empty rectangle (a panel or a group).
platform::SceneObject& MakeRect(platform::SceneObject& parent, std::string name,
                                const Place& place);
void PlaceRect(platform::UiRect& rect, const Place& place);

// A picture (none: a plain colour fill).
platform::Image& MakeImage(platform::SceneObject& parent, std::string name, const Place& place,
                           platform::Sprite sprite = {},
                           platform::Color color = platform::Color::White());
platform::Text& MakeText(platform::SceneObject& parent, std::string name, const Place& place,
                         std::string text, int fontSize,
                         platform::Color color = platform::Color::Black(),
                         platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter);
// A button with a background picture (or colour) and, when `label` is not empty, a child text
// named "Text" holding the label.
platform::Button& MakeButton(platform::SceneObject& parent, std::string name, const Place& place,
                             platform::Sprite sprite, std::string label = {}, int fontSize = 40,
                             platform::Color color = platform::Color::White(),
                             platform::Color labelColor = platform::Color::Black());

// The frame of a plain UI screen: a main camera clearing to `background`, the UI input step, a
// root canvas named "Canvas" and, filling it, the object "SafeArea" kept to the device's safe
// area. Returns the safe area, where the screen's content goes.
platform::SceneObject& MakeScreenFrame(platform::Scene& scene, platform::Color background);

// A built-in picture as a sprite; none (with one error line) when the resource is missing.
platform::Sprite LoadSprite(std::string_view resourceName);
// A built-in text (a .txt resource); empty (with one error line) when missing.
std::string LoadResourceText(std::string_view resourceName);

} // namespace scenekit

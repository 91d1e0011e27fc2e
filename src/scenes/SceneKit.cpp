/*
 * Turns a Place into anchored objects for the scene builders. MakeRect creates the child object
 * and gives it its rectangle; pictures and texts add their component to such an object, and a
 * button is a picture with a Button on it and, when labelled, a text inside. These helpers return
 * references to what they attached, so callers go on to set fields, add handlers or reach the
 * object through them. The two loaders log a missing resource and return an empty value, so a
 * screen is still built without it.
 */
#include "scenes/SceneKit.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ResourceTextures.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <array>

namespace scenekit {

using platform::Vec2;

// Both anchors are the same point, so the rectangle keeps its size when the parent grows and only
// moves with that point.
Place Place::At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    return Place{anchor, anchor, pivot, position, size};
}

// The size is the difference from the anchored span, hence negative for positive insets. Insets of
// {0, 0} and {0, 170} over the whole parent give size {0, -170} and position {0, -85}: the
// rectangle is 170 units shorter and its centre drops by half of that, so the bottom edge stays
// where it was.
Place Place::Stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 insetMin, Vec2 insetMax) {
    // Offsets: the lower-left corner moves in by insetMin, the upper-right by insetMax.
    const Vec2 size{-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    const Vec2 position{(insetMin.x - insetMax.x) * 0.5f, (insetMin.y - insetMax.y) * 0.5f};
    return Place{anchorMin, anchorMax, {0.5f, 0.5f}, position, size};
}

// Measured afresh at each call; a layout computed from it does not follow a later change of the
// screen.
platform::Vec2 CanvasUnits() {
    const platform::Vec2 screen = platform::CurrentScreenSize();
    return screen / platform::Canvas::ScaleFactorFor(
                        screen, platform::Canvas::defaultReferenceResolution, 0.5f);
}

bool IsLandscape() {
    const platform::Vec2 screen = platform::CurrentScreenSize();
    // A square screen counts as portrait.
    return screen.x > screen.y;
}

void PlaceRect(platform::UiRect& rect, const Place& place) {
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeOverAnchors(place.size);
    rect.SetPivotOffset(place.position);
}

platform::SceneObject& MakeCanvas(platform::Scene& scene, std::string name, int sortOrder) {
    platform::SceneObject& object = scene.CreateObject(std::move(name));
    object.Attach<platform::UiRect>();
    object.Attach<platform::Canvas>().sortOrder = sortOrder;
    return object;
}

platform::SceneObject& MakeRect(platform::SceneObject& parent, std::string name,
                                const Place& place) {
    // The child goes into its parent's own scene, which is why these helpers need no scene
    // argument.
    platform::SceneObject& object = parent.OwnerScene().CreateObject(std::move(name), &parent);
    PlaceRect(object.Attach<platform::UiRect>(), place);
    return object;
}

platform::Image& MakeImage(platform::SceneObject& parent, std::string name, const Place& place,
                           platform::Sprite sprite, platform::Color color) {
    platform::SceneObject& object = MakeRect(parent, std::move(name), place);
    auto& image = object.Attach<platform::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

platform::Text& MakeText(platform::SceneObject& parent, std::string name, const Place& place,
                         std::string text, int fontSize, platform::Color color,
                         platform::TextAlignment alignment) {
    platform::SceneObject& object = MakeRect(parent, std::move(name), place);
    auto& label = object.Attach<platform::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

platform::Button& MakeButton(platform::SceneObject& parent, std::string name, const Place& place,
                             platform::Sprite sprite, std::string label, int fontSize,
                             platform::Color color, platform::Color labelColor) {
    platform::Image& background =
        MakeImage(parent, std::move(name), place, std::move(sprite), color);
    auto& button = background.Object().Attach<platform::Button>();
    // Without a label there is no "Text" child, so code that looks the child up by that name, as
    // the splash dialog does, must pass one.
    if (!label.empty()) {
        platform::Text& text = MakeText(background.Object(), "Text", Place::Fill(),
                                        std::move(label), fontSize, labelColor);
        // The label covers the whole button, so it is kept out of hit testing and presses land on
        // the background that carries the Button.
        text.raycastTarget = false;
    }
    return button;
}

platform::SceneObject& MakeScreenFrame(platform::Scene& scene, platform::Color background) {
    platform::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(platform::SceneCamera::mainCameraTag);
    camera.Attach<platform::SceneCamera>().backgroundColor = background;
    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
    platform::SceneObject& canvas = MakeCanvas(scene, "Canvas");
    // The safe area must stay a direct child of the canvas: the help screen reaches the canvas as
    // its parent.
    platform::SceneObject& safeArea = MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.Attach<platform::SafeAreaFitter>();
    return safeArea;
}

platform::Sprite LoadSprite(std::string_view resourceName) {
    auto texture = platform::LoadResourceTexture(resourceName);
    if (!texture) {
        platform::LogError("missing picture: " + std::string(resourceName));
        // An image given this empty sprite shows as a plain fill of its colour.
        return {};
    }
    return platform::Sprite::FromTexture(std::move(texture));
}

std::string LoadResourceText(std::string_view resourceName) {
    // Names are passed without the extension, as in "Texts/AyudaRA".
    static constexpr std::array<std::string_view, 1> textExtension{".txt"};
    const auto path = platform::FindResource(resourceName, textExtension);
    if (!path) {
        platform::LogError("missing text: " + std::string(resourceName));
        return {};
    }
    return platform::ReadTextFile(*path);
}

} // namespace scenekit

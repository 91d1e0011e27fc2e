/*
 * Builds a diagnostic screen in two layers: a camera looking at a tilted, textured quad, and a
 * canvas with safe-area markers, colour samples, live screen figures and two buttons. Both
 * textures are computed pixel by pixel, so no image files are loaded for them. Once the scene is
 * built, two small components take over: one rewrites the screen figures each frame, the other
 * counts the clicks of the button it sits on. Each looks for the Text or Button on its own object
 * and does nothing without it.
 */
#include "scenes/TestPatternScene.h"

#include "app/AppSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/math/Quat.h"
#include "platform/media/Texture.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using platform::Color;
using platform::Vec2;
using scenekit::Place;

// The screen size and safe area as the app sees them, in pixels from the top-left corner.
class ScreenInfoLabel : public platform::Component {
public:
    void OnStarted() override { Refresh(); }
    // Runs every frame so that the figures follow a rotation or resize while the screen is open.
    void OnFrame() override { Refresh(); }

private:
    void Refresh() {
        platform::Text* label = Object().FindComponent<platform::Text>();
        if (label == nullptr) {
            return;
        }
        const Vec2 screen = platform::CurrentScreenSize();
        const platform::ScreenArea safe = platform::CurrentSafeArea();
        // Rounds to the nearest whole pixel; to_string on the float itself would print six
        // decimals.
        const auto whole = [](float v) { return std::to_string(std::lround(v)); };
        // The safe area's y counts up from the bottom but the label counts down from the top, so
        // the top edge is the screen height minus max.y: with a height of 2000 and max.y at 1900
        // it prints 100. Width and height need no flip.
        label->text = "Pantalla: " + whole(screen.x) + " × " + whole(screen.y) +
                      "\nZona segura: " + whole(safe.min.x) + ", " + whole(screen.y - safe.max.y) +
                      ", " + whole(safe.Size().x) + " × " + whole(safe.Size().y);
    }
};

// Counts the clicks of the button on its object into the text it is given.
class TapCounter : public platform::Component {
public:
    // Read at click time, so it can be assigned after the component is attached. If it yields no
    // text, clicks are still counted but not shown.
    platform::Ref<platform::Text> label;

    void OnStarted() override {
        if (auto* button = Object().FindComponent<platform::Button>()) {
            // The button is looked up once, at the start, so it must already be on the object; one
            // attached later would not be heard.
            button->onClick.Add(*this, &TapCounter::Tapped);
        }
    }

private:
    void Tapped() {
        ++taps;
        if (platform::Text* text = label.Get()) {
            text->text = "Toques: " + std::to_string(taps);
        }
    }

    // Starts at 0 to agree with the "Toques: 0" that BuildInterface writes into the label before
    // the first click.
    int taps = 0;
};

// Fills an RGBA texture, four bytes a pixel, row after row, by asking `colour` for each (x, y).
// Row 0 is the top row, which Checkerboard relies on for its corner dot. Channels must lie between
// 0 and 1: a larger one times 255 does not fit a byte and would wrap.
std::shared_ptr<platform::Texture> MakeTexture(std::string name, int width, int height,
                                               const std::function<Color(int, int)>& colour) {
    auto texture = std::make_shared<platform::Texture>();
    texture->name = std::move(name);
    texture->width = width;
    texture->height = height;
    texture->pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = colour(x, y);
            // Pixel (3, 2) of a 256-wide texture starts at byte (2 * 256 + 3) * 4 = 2060. The cast
            // comes first so that the product is worked out in size_t, not int.
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const std::array<float, 4> channels{c.r, c.g, c.b, c.a};
            for (std::size_t i = 0; i < channels.size(); ++i) {
                // A byte turned into a fraction and back can land just below its value; rounding
                // restores it where truncating would lose one.
                texture->pixels[at + i] = static_cast<std::uint8_t>(std::lround(channels[i] * 255));
            }
        }
    }
    return texture;
}

// Orange and white squares in a dark frame, a small dot marking the top-left corner, so that
// the quad's orientation and perspective show.
std::shared_ptr<platform::Texture> Checkerboard() {
    return MakeTexture("TestPatternChecker", 256, 256, [](int x, int y) {
        // The tests run in order of priority: the frame takes 8 pixels on each side (248 = 256 -
        // 8), the dot takes pixels 8 to 47 of what is left, and the squares get the rest.
        if (x < 8 || y < 8 || x >= 248 || y >= 248) {
            return Color::FromBytes(30, 30, 30);
        }
        if (x < 48 && y < 48) {
            return Color::FromBytes(0, 90, 200);
        }
        // Squares are 32 pixels wide, 8 to a side. Pixel (100, 40) is in column 3, row 1: the sum
        // 4 is even, so orange. Pixel (100, 70) is in column 3, row 2: 5 is odd, so white.
        return ((x / 32) + (y / 32)) % 2 == 0 ? Color::FromBytes(255, 140, 0) : Color::White();
    });
}

std::shared_ptr<platform::Texture> Gradient() {
    return MakeTexture("TestPatternGradient", 256, 1, [](int x, int) {
        // Dividing by 255 rather than 256 makes the last column exactly 1, so column x ends up
        // with byte value x and each of the 256 greys appears once.
        const float t = static_cast<float>(x) / 255.0f;
        return Color{t, t, t};
    });
}

void BuildWorld(platform::Scene& scene) {
    platform::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag(platform::SceneCamera::mainCameraTag);
    camera.SetLocalPosition({0.0f, 0.0f, -10.0f});
    camera.Attach<platform::SceneCamera>().backgroundColor = Color::FromBytes(28, 40, 56);

    platform::SceneObject& quad = scene.CreateObject("Quad");
    quad.SetLocalPosition({0.0f, -0.4f, 0.0f});
    quad.SetLocalScale({3.9f, 3.9f, 1.0f});
    // Turned about two axes so that its edges converge under perspective, which a quad squarely
    // facing the camera would not show.
    quad.SetLocalEuler({-30.0f, 25.0f, 0.0f});
    auto material = std::make_shared<platform::Material>("TestPatternQuad");
    material->SetMainTexture(Checkerboard());
    quad.Attach<platform::QuadRenderer>().SetMainMaterial(std::move(material));
}

// Translucent red over the parts of the screen outside the safe area, and a green frame with
// coloured corners along its edges.
void BuildSafeAreaMarks(platform::SceneObject& safeArea) {
    const Color outside = Color::FromBytes(220, 40, 40, 110);
    // A reach in canvas units that replaces the unknown margin widths; a strip may run past the
    // screen's edge.
    constexpr float far = 4000.0f;
    scenekit::MakeImage(safeArea, "AboveSafeArea",
                        Place::At({0.5f, 1.0f}, {}, {far, far}, {0.5f, 0.0f}), {}, outside);
    scenekit::MakeImage(safeArea, "BelowSafeArea",
                        Place::At({0.5f, 0.0f}, {}, {far, far}, {0.5f, 1.0f}), {}, outside);
    // The side strips span just the height of the safe area, while those above and below are 4000
    // wide and take in the corners. The translucent strips therefore never overlap, which would
    // show as a stronger red.
    scenekit::MakeImage(safeArea, "LeftOfSafeArea", Place::Stretch({0, 0}, {0, 1}, {-far, 0}, {}),
                        {}, outside);
    // The last pair of Stretch counts inward, so -far moves the right edge 4000 units outward.
    scenekit::MakeImage(safeArea, "RightOfSafeArea", Place::Stretch({1, 0}, {1, 1}, {}, {-far, 0}),
                        {}, outside);

    const Color frame = Color::FromBytes(60, 220, 90);
    constexpr float thick = 8.0f;
    // The bars lie 8 units inward from each edge, so they stay on screen even when the safe area
    // fills it.
    scenekit::MakeImage(safeArea, "FrameTop", Place::Stretch({0, 1}, {1, 1}, {0, -thick}, {}), {},
                        frame);
    scenekit::MakeImage(safeArea, "FrameBottom", Place::Stretch({0, 0}, {1, 0}, {}, {0, -thick}),
                        {}, frame);
    scenekit::MakeImage(safeArea, "FrameLeft", Place::Stretch({0, 0}, {0, 1}, {}, {-thick, 0}), {},
                        frame);
    scenekit::MakeImage(safeArea, "FrameRight", Place::Stretch({1, 0}, {1, 1}, {-thick, 0}, {}), {},
                        frame);

    struct Corner {
        const char* name;
        Vec2 anchor;
        Color color;
    };
    const std::array<Corner, 4> corners{{
        {"CornerTopLeft", {0, 1}, Color::FromBytes(230, 30, 30)},
        {"CornerTopRight", {1, 1}, Color::FromBytes(30, 200, 60)},
        {"CornerBottomRight", {1, 0}, Color::FromBytes(40, 90, 240)},
        {"CornerBottomLeft", {0, 0}, Color::FromBytes(250, 210, 0)},
    }};
    for (const Corner& corner : corners) {
        // The pivot equals the anchor, so each 72-unit square grows inward from its corner: {1, 0}
        // puts the square's own lower right corner on that of the safe area.
        scenekit::MakeImage(safeArea, corner.name,
                            Place::At(corner.anchor, {}, {72, 72}, corner.anchor), {},
                            corner.color);
    }
}

void BuildInterface(platform::Scene& scene) {
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Canvas");
    platform::SceneObject& safeArea = scenekit::MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.Attach<platform::SafeAreaFitter>();
    BuildSafeAreaMarks(safeArea);

    platform::Text& title =
        scenekit::MakeText(safeArea, "Title", Place::At({0.5f, 1.0f}, {0, -110}, {900, 110}),
                           "TestPattern", 80, Color::White());
    title.bold = true;
    title.Object().Attach<platform::AccessibleElement>().manualPosition = 0;

    // Left empty here; ScreenInfoLabel writes it when it starts.
    platform::Text& info =
        scenekit::MakeText(safeArea, "ScreenInfo", Place::At({0.5f, 1.0f}, {0, -240}, {900, 110}),
                           "", 38, Color::FromBytes(220, 230, 240));
    info.Object().Attach<ScreenInfoLabel>();

    const std::array<Color, 6> swatches{Color::White(),
                                        Color::FromBytes(230, 30, 30),
                                        Color::FromBytes(30, 200, 60),
                                        Color::FromBytes(40, 90, 240),
                                        Color::FromBytes(128, 128, 128),
                                        Color::Black()};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        // Six swatches 150 apart, centred on 0: the first at -375, the last at -375 + 5 * 150 =
        // 375. Being 120 wide they span -435 to 435, the 870 units of the gradient below.
        const float x = -375.0f + 150.0f * static_cast<float>(i);
        scenekit::MakeImage(safeArea, "Swatch" + std::to_string(i),
                            Place::At({0.5f, 1.0f}, {x, -390}, {120, 120}), {}, swatches[i]);
    }
    scenekit::MakeImage(safeArea, "Gradient", Place::At({0.5f, 1.0f}, {0, -500}, {870, 50}),
                        platform::Sprite::FromTexture(Gradient()));

    scenekit::MakeText(safeArea, "Accents", Place::At({0.5f, 0.0f}, {0, 470}, {900, 120}),
                       "Billete de 20 pesos\nAnverso · Reverso · Ultravioleta", 40, Color::White());

    platform::Button& button = scenekit::MakeButton(
        safeArea, "TapButton", Place::At({0.5f, 0.0f}, {-220, 300}, {400, 130}), {}, "Tocar", 56,
        Color::FromBytes(255, 196, 0));
    auto& element = button.Object().Attach<platform::AccessibleElement>();
    element.kind = platform::AccessibleKind::Button;
    element.manualPosition = 1;
    platform::Text& count =
        scenekit::MakeText(safeArea, "TapCount", Place::At({0.5f, 0.0f}, {-220, 160}, {400, 80}),
                           "Toques: 0", 44, Color::White());
    button.Object().Attach<TapCounter>().label = count;

    // Opens a page from the settings, so that a run shows which addresses reached the app.
    platform::Button& open = scenekit::MakeButton(
        safeArea, "OpenButton", Place::At({0.5f, 0.0f}, {220, 300}, {400, 130}), {}, "Abrir página",
        48, Color::FromBytes(120, 200, 255));
    // The address is read from the settings on each click, not while the scene is being built.
    open.onClick.Add(open, [] {
        platform::Services::Get<platform::Device>().OpenUrl(
            AppSettings::Current().previousFamiliesPageUrl);
    });
    auto& openElement = open.Object().Attach<platform::AccessibleElement>();
    openElement.kind = platform::AccessibleKind::Button;
    openElement.manualPosition = 2;

    scene.CreateObject("PointerRouter").Attach<platform::PointerRouter>();
}

} // namespace

void BuildTestPatternScene(platform::Scene& scene) {
    BuildWorld(scene);
    BuildInterface(scene);
}

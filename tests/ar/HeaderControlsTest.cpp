// The AR header's controls on objects of the tests' own: the mode button, the ultraviolet
// button and the two header bars.
#include "ar/Manager_AR.h"
#include "ar/ShowHideBar.h"
#include "ar/SwitchARMode.h"
#include "ar/UVLightBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace artest {
namespace {

// Makes a sprite of one white pixel, four bytes for one RGBA value, whose name is the texture's.
// Pictures can then be compared by name.
platform::Sprite Named(const char* name) {
    auto texture = std::make_shared<platform::Texture>();
    texture->width = texture->height = 1;
    texture->pixels = {255, 255, 255, 255};
    texture->name = name;
    return platform::Sprite::FromTexture(texture);
}

// Looks on the object itself as well as below it, and also works on a hidden button, which the
// ultraviolet test relies on after Disable. The object must have an Image, as the result is
// dereferenced unchecked.
std::string PictureOf(const platform::SceneObject& object) {
    return object.FindComponentBelow<platform::Image>(true)->sprite.name;
}

// Base for the header tests: a test builds its controls through Show, then calls them directly or
// runs frames and reads pictures, flags and positions.
class HeaderControlsTest : public ::testing::Test {
protected:
    explicit HeaderControlsTest(platform::DeviceSettings device = {}) : app(std::move(device)) {}

    // Runs one frame after showing the scene, so components have started when it returns, and a
    // bar that moves on its own may already be under way.
    void Show(std::function<void(platform::Scene&)> build) {
        app.AddScene("Controls", std::move(build));
        app.ShowScene("Controls");
        app.RunFrames(1);
    }
    // Rounds to whole frames: at 60 a second, 0.65 s is 39 frames.
    void RunSeconds(float seconds) {
        app.RunFrames(static_cast<int>(seconds / testsupport::TestApp::kFrameTime + 0.5f));
    }

    testsupport::AppFixture app;
};

// The picture shows the mode the button leads to, not the current one: a brush in security mode, a
// padlock in art mode. The hide button is there in art mode only.
TEST_F(HeaderControlsTest, TheModeButtonSwitchesItsPictureTheHideButtonAndTellsEveryone) {
    SwitchARMode* mode = nullptr;
    platform::SceneObject* hide = nullptr;
    std::vector<bool> told;
    Show([&](platform::Scene& scene) {
        platform::SceneObject& button = scene.CreateObject("Mode");
        button.Attach<platform::Image>();
        mode = &button.Attach<SwitchARMode>();
        mode->brushSprite = Named("brush");
        mode->padlockSprite = Named("padlock");
        hide = &scene.CreateObject("Hide");
        mode->hideBar = hide->Attach<platform::Button>();
    });
    // Listening begins after the scene has started, so the list holds just the two switches made
    // below. The value passed is the new mode, false first because the screen starts in art mode.
    mode->hasSwitched.Add(platform::noOwner, [&](bool isArt) { told.push_back(isArt); });
    ASSERT_TRUE(mode->IsArt());
    mode->SwitchMode();
    EXPECT_FALSE(mode->IsArt());
    EXPECT_EQ(PictureOf(mode->Object()), "brush");
    EXPECT_FALSE(hide->ActiveFlag());
    mode->SwitchMode();
    EXPECT_EQ(PictureOf(mode->Object()), "padlock");
    EXPECT_TRUE(hide->ActiveFlag());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

// Lighting the lamp and offering the button are separate states. The test listens from before the
// first call, so silence can be checked as well as calls.
TEST_F(HeaderControlsTest, TheUltravioletButtonTellsOnlyOnToggleOffAndEveryShowOrHide) {
    UVLightBehaviour* uv = nullptr;
    std::vector<bool> told;
    Show([&](platform::Scene& scene) {
        platform::SceneObject& button = scene.CreateObject("UV");
        button.Attach<platform::Image>();
        uv = &button.Attach<UVLightBehaviour>();
        uv->onImg = Named("on");
        uv->offImg = Named("off");
    });
    uv->hasTurn.Add(platform::noOwner, [&](bool on) { told.push_back(on); });

    uv->TurnOn();
    EXPECT_TRUE(uv->IsOn());
    EXPECT_EQ(PictureOf(uv->Object()), "on");
    EXPECT_TRUE(told.empty()) << "TurnOn tells nobody";

    // Offering the button also puts out a lamp that was lit, and tells so. The three calls that
    // follow TurnOn therefore give false from Enable, true from the toggle and false from Disable.
    uv->Enable();
    EXPECT_TRUE(uv->IsEnable());
    EXPECT_TRUE(uv->Object().ActiveFlag());
    EXPECT_FALSE(uv->IsOn());
    uv->TurnOnOff();
    uv->Disable();
    EXPECT_FALSE(uv->Object().ActiveFlag());
    EXPECT_FALSE(uv->IsOn());
    // The picture goes back to "off" even though the button is hidden, so it is right when next
    // shown.
    EXPECT_EQ(PictureOf(uv->Object()), "off");
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));

    told.clear();
    uv->TurnOnOff();
    uv->TurnOnOff();
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A header 120 high on a canvas drawn at 1.5 (a 1620 x 2880 screen for the 1080 x 1920 layout).
class TallHeaderTest : public HeaderControlsTest {
protected:
    TallHeaderTest() : HeaderControlsTest(TallScreen()) {}
    // Both sides are one and a half times the layout, 1620 / 1080 and 2880 / 1920, so the canvas
    // scale is 1.5 whichever side it is taken from. Static because it runs before the base class
    // is constructed.
    static platform::DeviceSettings TallScreen() {
        platform::DeviceSettings device;
        device.screenSize = {1620, 2880};
        return device;
    }

    // Plain pointers to objects owned by the scene; they are good only while that scene is shown.
    struct Bar {
        platform::SceneObject* canvas;
        platform::SceneObject* header;
        platform::SceneObject* strip;
        platform::SceneObject* show;
        platform::SceneObject* hide;
    };
    // The header and its strip hang from the top edge at full width: the anchors span the canvas,
    // the extra width is 0 and the pivot is at the top. Their offset at rest is therefore zero.
    static Bar MakeBar(platform::Scene& scene) {
        Bar bar{};
        bar.canvas = &scene.CreateObject("Canvas");
        bar.canvas->Attach<platform::UiRect>();
        bar.canvas->Attach<platform::Canvas>();
        // Looping over the addresses of the struct's fields lets one body create both objects,
        // with the name picked by comparing addresses.
        for (platform::SceneObject** part : {&bar.header, &bar.strip}) {
            *part = &scene.CreateObject(part == &bar.header ? "Header" : "Strip", bar.canvas);
            auto& rect = (*part)->Attach<platform::UiRect>();
            rect.SetAnchors({0, 1}, {1, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeOverAnchors({0, 120});
        }
        for (platform::SceneObject** part : {&bar.show, &bar.hide}) {
            *part = &scene.CreateObject(part == &bar.show ? "Show" : "Hide", bar.canvas);
            (*part)->Attach<platform::Image>();
            (*part)->Attach<platform::Button>();
        }
        return bar;
    }
    // A template because ShowHideBar and Manager_AR are both wired through the same five field
    // names. It is called inside the builder, so the fields are set before the first frame.
    template <class T> static void Wire(T& component, const Bar& bar) {
        component.goHeader = bar.header;
        component.goHeaderBackground = bar.strip;
        component.goShowBar = bar.show;
        component.goHideBar = bar.hide;
        component.goCanvas = bar.canvas;
    }
};

// The bar starts rising by itself when the scene opens. Its buttons stay active throughout, and
// being on offer is shown by colour and interactable instead.
TEST_F(TallHeaderTest, TheHeaderRisesOneScaledHeightAtThreeHundredUnitsASecond) {
    Bar bar{};
    ShowHideBar* header = nullptr;
    Show([&](platform::Scene& scene) {
        bar = MakeBar(scene);
        header = &bar.canvas->Attach<ShowHideBar>();
        Wire(*header, bar);
    });
    EXPECT_FLOAT_EQ(header->canvasYScale, 1.5f);
    // Worked back from the goal, 120 * 1.5 = 180 below it, because Show has already run a frame
    // and the header may have left its resting place.
    const float rest = header->goalPos.y - 180.0f;
    // 180 units at 300 a second: 0.6 s, ending exactly on the goal.
    RunSeconds(0.5f);
    EXPECT_LT(bar.header->LocalPosition().y, rest + 180.0f);
    EXPECT_TRUE(bar.header->ActiveFlag());
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(bar.header->LocalPosition().y, rest + 180.0f);
    EXPECT_FALSE(bar.header->ActiveFlag());
    EXPECT_FALSE(bar.strip->ActiveFlag());

    // Its buttons stay: the one not on offer is clear and takes no presses.
    const auto offered = [](platform::SceneObject* button) {
        return button->ActiveFlag() && button->FindComponent<platform::Button>()->interactable &&
               button->FindComponent<platform::Image>()->color.a == 1.0f;
    };
    EXPECT_TRUE(offered(bar.show));
    EXPECT_FALSE(offered(bar.hide));
    EXPECT_TRUE(bar.hide->ActiveFlag());
    // A press withdraws the show button at once, before any frame runs, and the hide button is
    // offered only when the bar is down again.
    bar.show->FindComponent<platform::Button>()->Click();
    EXPECT_FALSE(offered(bar.show));
    EXPECT_TRUE(bar.show->ActiveFlag());
    RunSeconds(0.7f);
    EXPECT_TRUE(bar.header->ActiveFlag());
    // Exactly zero, the offset it was built with, so repeated hiding and showing does not make the
    // bar drift.
    EXPECT_EQ(bar.header->FindComponent<platform::UiRect>()->PivotOffset(), (platform::Vec2{0, 0}));
    EXPECT_TRUE(offered(bar.hide));
    EXPECT_FALSE(offered(bar.show));
}

// Here the buttons are switched by their active flag, unlike in the test above: neither is active
// while the bar moves, and the right one appears when it stops.
TEST_F(TallHeaderTest, TheControllersBarHidesTheButtonNotOnOffer) {
    Bar bar{};
    Manager_AR* manager = nullptr;
    Show([&](platform::Scene& scene) {
        bar = MakeBar(scene);
        platform::SceneObject& object = scene.CreateObject("ARManager");
        manager = &object.Attach<Manager_AR>();
        Wire(*manager, bar);
        auto& text = scene.CreateObject("Text", bar.canvas).Attach<platform::Text>();
        manager->textAR = text;
        manager->focusSquare = &scene.CreateObject("Focus");
    });
    EXPECT_FALSE(bar.show->ActiveFlag());
    EXPECT_FALSE(bar.hide->ActiveFlag());
    const float rest = manager->goalPos.y - 180.0f;
    RunSeconds(0.65f);
    EXPECT_FLOAT_EQ(bar.header->LocalPosition().y, rest + 180.0f);
    EXPECT_TRUE(bar.show->ActiveFlag());
    EXPECT_FALSE(bar.hide->ActiveFlag());
    // Brings the bar back; the show button goes within the call, and the hide button comes after
    // the 0.6 s move.
    manager->ShowBar(true);
    EXPECT_FALSE(bar.show->ActiveFlag());
    RunSeconds(0.65f);
    EXPECT_TRUE(bar.hide->ActiveFlag());
    EXPECT_TRUE(bar.header->ActiveFlag());
}

} // namespace
} // namespace artest

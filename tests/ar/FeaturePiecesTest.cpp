// The parts of a touchable feature on objects of the tests' own: the padlock's hover, the
// frame's flip-book, the rocking picture, the panels' slides, the shadow's fit, and the rise and
// growth of an opened element.
#include "app/DataValuesBetweenScenes.h"
#include "app/TestTouches.h"
#include "ar/ARGifAnimation.h"
#include "ar/AnimationMarco.h"
#include "ar/ElementImageShadowBehaviour.h"
#include "ar/ElementInfoAR.h"
#include "ar/ElementProperties.h"
#include "ar/PadlockAnimation.h"
#include "ar/TouchElement.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/scene3d/BoxCollider.h"
#include "platform/scene3d/Projector.h"
#include "platform/scene3d/QuadRenderer.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/AppFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace artest {
namespace {

// Base for tests that build a scene of a few objects and look at one component in it. Each test
// hands its builder to Show, keeps pointers to what it made, then moves the clock by whole frames
// and reads the result.
class FeaturePiecesTest : public ::testing::Test {
protected:
    // Derived fixtures pass their own screen settings here because the app is constructed with
    // them.
    explicit FeaturePiecesTest(platform::DeviceSettings device = {}) : app(std::move(device)) {}

    // The builder fills the pointers a test captures by reference, so they may be used only once
    // Show has returned. One frame has already run by then, and anything that moves by itself may
    // have moved a step.
    void Show(std::function<void(platform::Scene&)> build) {
        app.AddScene("Pieces", std::move(build));
        app.ShowScene("Pieces");
        app.RunFrames(1);
    }
    // Rounds to the nearest whole frame, because adding 0.5 before the cast turns truncation into
    // rounding. At 60 frames a second, 0.11 s is 6.6 frames and runs as 7, so a test's margins
    // must allow for half a frame either way.
    void RunSeconds(float seconds) {
        app.RunFrames(static_cast<int>(seconds / testsupport::TestApp::kFrameTime + 0.5f));
    }

    testsupport::AppFixture app;
};

// The hover follows the engine's absolute time, not the time since the padlock appeared, so the
// expected height is computed from platform::Time() right after each frame.
TEST_F(FeaturePiecesTest, APadlockBobsAFifthOfItsHeightAndShowsOneLookAtATime) {
    PadlockAnimation* padlock = nullptr;
    Show([&](platform::Scene& scene) {
        platform::SceneObject& object = scene.CreateObject("Padlock");
        object.SetLocalPosition({0.2f, 0.725f, -0.1f});
        // The order matters: the checks below reach the closed look as child 1 and the open look
        // as child 2.
        for (const char* look : {"Fondo", "Cerrado", "Abierto"}) {
            scene.CreateObject(look, &object);
        }
        padlock = &object.Attach<PadlockAnimation>();
    });
    // The height comes from where the object was placed, and the range is a fifth of it: 0.725 / 5
    // = 0.145.
    EXPECT_FLOAT_EQ(padlock->hoverHeight, 0.725f);
    EXPECT_FLOAT_EQ(padlock->hoverRange, 0.145f);
    EXPECT_TRUE(padlock->IsLocked());
    float low = 10.0f;
    float high = -10.0f;
    // cos(2t) repeats every 3.14 s, and 200 frames at 60 a second last 3.33 s. A full swing is
    // therefore covered, and the extremes lie twice the range apart: 2 * 0.145 = 0.29.
    for (int i = 0; i < 200; ++i) {
        app.RunFrames(1);
        const platform::Vec3 p = padlock->Object().LocalPosition();
        EXPECT_NEAR(p.y, 0.725f + std::cos(2.0f * platform::Time()) * 0.145f, 1e-5f);
        EXPECT_FLOAT_EQ(p.x, 0.2f);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(high - low, 0.29f, 0.01f);

    padlock->SwitchLocked(false);
    EXPECT_FALSE(padlock->IsLocked());
    EXPECT_FALSE(padlock->Object().Child(1).ActiveFlag());
    EXPECT_TRUE(padlock->Object().Child(2).ActiveFlag());
    padlock->SwitchLocked(true);
    EXPECT_TRUE(padlock->Object().Child(1).ActiveFlag());
    EXPECT_FALSE(padlock->Object().Child(2).ActiveFlag());
}

// Each texture is named after its index, so a test can tell which frame is on show by reading the
// name. They carry no pixels.
std::vector<std::shared_ptr<platform::Texture>> Frames(int count) {
    std::vector<std::shared_ptr<platform::Texture>> frames;
    for (int i = 0; i < count; ++i) {
        auto frame = std::make_shared<platform::Texture>();
        frame->name = std::to_string(i);
        frames.push_back(frame);
    }
    return frames;
}

// The choice between drawing and showing at once hangs on needScale of the ElementProperties on
// the parent, not on anything set on the frame itself.
TEST_F(FeaturePiecesTest, TheFrameOfAGrowingFeatureIsDrawnFrameByFrameOthersAtOnce) {
    ElementProperties* properties = nullptr;
    AnimationMarco* frame = nullptr;
    Show([&](platform::Scene& scene) {
        platform::SceneObject& element = scene.CreateObject("Element");
        properties = &element.Attach<ElementProperties>();
        platform::SceneObject& marco = scene.CreateObject("MarcoGif", &element);
        marco.Attach<platform::QuadRenderer>();
        frame = &marco.Attach<AnimationMarco>();
        frame->frames = Frames(5);
    });
    // Asks for the material's texture anew at each call, so it follows every swap; "none" keeps a
    // missing texture from being dereferenced.
    const auto shown = [&] {
        const auto texture =
            frame->Object().FindComponent<platform::QuadRenderer>()->MainMaterial()->MainTexture();
        return texture ? texture->name : std::string("none");
    };
    frame->DoAnimation();
    EXPECT_EQ(shown(), "4") << "not growing: the whole frame at once";

    // Five frames: 0, 1, 2, 3 at 0, 0.25, 0.5 and 0.75 s, then it stops on 3.
    properties->needScale = true;
    // The first picture is set inside the call itself, before another frame runs, so the loop
    // below sees only the three later changes.
    frame->DoAnimation();
    EXPECT_EQ(shown(), "0");
    std::vector<std::pair<float, std::string>> seen;
    // Runs 1.5 s, twice the expected 0.75 s, so that a fourth change would be caught too. A change
    // is noted at (i + 1) / 60 because it is seen after that frame has run; the margin of 0.02 s
    // is a little over one frame.
    for (int i = 0; i < 90; ++i) {
        const std::string before = shown();
        app.RunFrames(1);
        if (shown() != before) {
            seen.emplace_back(static_cast<float>(i + 1) / 60.0f, shown());
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0].first, 0.25f, 0.02f);
    EXPECT_EQ(seen[0].second, "1");
    EXPECT_NEAR(seen[2].first, 0.75f, 0.02f);
    EXPECT_EQ(seen[2].second, "3");
    // The index is back at 0 and no call is waiting, although picture 3 stays on show. A leftover
    // call would go on changing the picture after the end.
    EXPECT_EQ(frame->currentFrameIndex, 0);
    EXPECT_FALSE(frame->IsCallPending("NextFrame"));
}

// The component sits on the picture but turns the parent. The angle grows by 30 degrees a second,
// half a degree a frame, and positiveAxisMove holds the direction.
TEST_F(FeaturePiecesTest, ASelectedPictureRocksItsParentAndReversesAtFortyFiveDegrees) {
    ARGifAnimation* gif = nullptr;
    platform::SceneObject* element = nullptr;
    Show([&](platform::Scene& scene) {
        element = &scene.CreateObject("Element");
        platform::SceneObject& picture = scene.CreateObject("Gif", element);
        gif = &picture.Attach<ARGifAnimation>();
        gif->isRotate = true;
    });
    EXPECT_EQ(gif->rotationYParent, 180);
    gif->Select(true);
    // 84 frames at half a degree each: 42 degrees, still short of the turning point.
    RunSeconds(1.4f);
    EXPECT_NEAR(gif->currentXrotation, 42.0f, 0.6f);
    EXPECT_TRUE(gif->positiveAxisMove);
    // Seven more frames make 91, one past the 90 that 45 degrees take, so the direction has just
    // changed.
    RunSeconds(0.11f);
    EXPECT_FALSE(gif->positiveAxisMove) << "45 reached after 1.5 s";
    EXPECT_LE(gif->currentXrotation, 44.99f);
    // Thirty frames back at half a degree take off 15, from about 45 to about 30.
    RunSeconds(0.5f);
    EXPECT_NEAR(gif->currentXrotation, 30.0f, 1.0f);
    const platform::Vec3 turned = element->LocalEuler();
    EXPECT_NEAR(turned.y, 180.0f, 0.1f);

    // Deselecting levels the parent at once, without a frame in between, but leaves
    // currentXrotation alone; the two must not be confused when reading the state.
    gif->Select(false);
    EXPECT_NEAR(element->LocalEuler().x, 0.0f, 0.1f);
    const float kept = gif->currentXrotation;
    RunSeconds(0.5f);
    EXPECT_EQ(gif->currentXrotation, kept) << "not rocking while deselected; the angle is kept";

    // With rotation switched off the parent is put back to level and to its half turn on the next
    // frame, whatever angles it was given; here 20 degrees of tilt and no turn are overwritten.
    gif->isRotate = false;
    element->SetLocalEuler({20.0f, 0.0f, 0.0f});
    app.RunFrames(1);
    EXPECT_NEAR(element->LocalEuler().x, 0.0f, 0.1f);
    EXPECT_NEAR(element->LocalEuler().y, 180.0f, 0.1f);
}

// Panels 400 wide: the right one at x 700, the left one at -700.
class PanelsTest : public FeaturePiecesTest {
protected:
    // Takes the device settings through to the app, so that a derived fixture can run the same
    // panels on another screen.
    explicit PanelsTest(platform::DeviceSettings device = {})
        : FeaturePiecesTest(std::move(device)) {}

    // The panels are handed over after ElementInfoAR is attached but still inside the builder, so
    // they are in place before the first frame, and the goals can be read as soon as Build
    // returns.
    void Build() {
        Show([&](platform::Scene& scene) {
            platform::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.Attach<platform::UiRect>();
            canvas.Attach<platform::Canvas>();
            info = &canvas.Attach<ElementInfoAR>();
            for (float x : {700.0f, -700.0f}) {
                platform::SceneObject& panel = scene.CreateObject("Panel", &canvas);
                auto& rect = panel.Attach<platform::UiRect>();
                rect.SetSizeOverAnchors({400, 600});
                rect.SetPivotOffset({x, 0});
                auto& title = scene.CreateObject("Title", &panel).Attach<platform::Text>();
                auto& text = scene.CreateObject("Text", &panel).Attach<platform::Text>();
                if (x > 0) {
                    info->rectR = rect;
                    info->elementTitleR = title;
                    info->elementDescriptionR = text;
                } else {
                    info->rectL = rect;
                    info->elementTitleL = title;
                    info->elementDescriptionL = text;
                }
            }
        });
    }
    // The position is relative to the canvas, which is the same space as the goals.
    float X(const platform::Ref<platform::UiRect>& rect) {
        return rect->Object().LocalPosition().x;
    }

    ElementInfoAR* info = nullptr;
};

// The goals lie half a panel width inwards: 700 - 400 / 2 = 500, and -700 + 200 = -500. Input is
// held off through isInteractable while a panel is sliding.
TEST_F(PanelsTest, ThePanelAwayFromTheFeatureSlidesHalfItsWidthAndTakesItsTexts) {
    Build();
    EXPECT_FLOAT_EQ(info->rightGoalPosX, 500.0f);
    EXPECT_FLOAT_EQ(info->leftGoalPosX, -500.0f);
    auto element = std::make_shared<Element>();
    element->elementType = {5, "Ventana transparente"};
    element->descriptionElement = "Una zona sin tinta.";
    // The active element has to be set before ActiveOnAR, since the panels' texts come from it.
    // One field is checked on each side because both panels are filled, not just the one that
    // slides.
    DataValuesBetweenScenes::instance().activeElement = element;

    info->ActiveOnAR(true, true); // a feature on the right: the left panel
    EXPECT_TRUE(info->IsActive());
    EXPECT_FALSE(info->isInteractable);
    EXPECT_EQ(info->elementTitleR->text, "Ventana transparente");
    EXPECT_EQ(info->elementDescriptionL->text, "Una zona sin tinta.");
    // 200 units at 500 a second.
    RunSeconds(0.2f);
    EXPECT_FALSE(info->isInteractable);
    EXPECT_LT(X(info->rectL), -500.0f);
    // 0.45 s in total passes the 0.4 s the slide needs, and the panel stands exactly on its goal
    // with no overshoot.
    RunSeconds(0.25f);
    EXPECT_TRUE(info->isInteractable);
    EXPECT_FLOAT_EQ(X(info->rectL), -500.0f);
    EXPECT_FLOAT_EQ(X(info->rectR), 700.0f) << "the other panel stays out";

    // Closing puts the panel back at its start within the call; no frames are run before the
    // check.
    info->ActiveOnAR(false, false);
    EXPECT_FALSE(info->IsActive());
    EXPECT_FLOAT_EQ(X(info->rectL), -700.0f);

    info->ActiveOnAR(true, false);
    RunSeconds(0.1f);
    info->HideElementInfo(); // mid-slide: stopped, both back at once
    EXPECT_TRUE(info->isInteractable);
    // Longer than a whole slide of 0.4 s, so a slide that was still alive would have carried the
    // panel away from 700.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(X(info->rectR), 700.0f);
}

class CutOutPanelsTest : public PanelsTest {
protected:
    CutOutPanelsTest() : PanelsTest(LeftCutOut()) {}
    // Static because it is called for the base class's argument, before this object's own part
    // exists.
    static platform::DeviceSettings LeftCutOut() {
        platform::DeviceSettings device;
        device.safeArea = platform::PixelRect{80, 0, 1000, 1920};
        return device;
    }
};

// A tenth of the 400 width is 40, so the goals become 500 - 40 = 460 and -460. The right panel
// moves in as well, which keeps the two symmetrical.
TEST_F(CutOutPanelsTest, WithACutOutOnTheLeftBothPanelsStopATenthFurtherIn) {
    Build();
    EXPECT_FLOAT_EQ(info->rightGoalPosX, 460.0f);
    EXPECT_FLOAT_EQ(info->leftGoalPosX, -460.0f);
}

// The aspect ratio is the picture's x scale over its z scale, 0.03 / 0.01 = 3; the y scale plays
// no part. The factor is read from the element two levels above the shadow.
TEST_F(FeaturePiecesTest, TheShadowTakesThePicturesProportionsAndGrowsWithItsDisplayFactor) {
    platform::Projector* projector = nullptr;
    Show([&](platform::Scene& scene) {
        platform::SceneObject& element = scene.CreateObject("Element");
        element.Attach<ElementProperties>().scaleFactor = 2.0f;
        platform::SceneObject& picture = scene.CreateObject("Picture", &element);
        picture.Attach<platform::UiRect>();
        picture.SetLocalScale({0.03f, 0.007f, 0.01f});
        platform::SceneObject& shadow = scene.CreateObject("Shadow", &picture);
        projector = &shadow.Attach<platform::Projector>();
        shadow.Attach<ElementImageShadowBehaviour>();
    });
    EXPECT_FLOAT_EQ(projector->aspectRatio, 3.0f);
    EXPECT_NEAR(projector->fieldOfView, 2.0f * std::atan(0.29f) * 180.0f / 3.14159265f, 1e-3f);
}

// A padlock 0.5 above an element of scale 0.1 that grows twice, in front of a camera.
class RiseTest : public FeaturePiecesTest {
protected:
    // The holder's turn of -90 degrees points its local up at the camera, so hovering and rising
    // change depth more than the place on screen. The element is made inactive last, once its
    // properties are set, and waits for the tap on the padlock to open it.
    void Build() {
        app.AddScene("Rise", [this](platform::Scene& scene) {
            platform::SceneObject& view = scene.CreateObject("Camera");
            view.SetTag(platform::SceneCamera::mainCameraTag);
            view.Attach<platform::SceneCamera>();
            platform::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.Attach<platform::UiRect>();
            canvas.Attach<platform::Canvas>();
            info = &canvas.Attach<ElementInfoAR>();
            info->rectR = scene.CreateObject("R", &canvas).Attach<platform::UiRect>();
            info->rectL = scene.CreateObject("L", &canvas).Attach<platform::UiRect>();

            platform::SceneObject& holder = scene.CreateObject("Holder");
            holder.SetLocalPosition({0, 0, 3});
            holder.SetLocalEuler({-90, 0, 0});
            padlock = &scene.CreateObject("Padlock", &holder);
            padlock->SetTag("padlock");
            padlock->SetLocalPosition({0, 0.5f, 0});
            padlock->Attach<platform::BoxCollider>().size = {0.4f, 0.1f, 0.4f};
            for (const char* look : {"Fondo", "Cerrado", "Abierto"}) {
                scene.CreateObject(look, padlock);
            }
            padlock->Attach<PadlockAnimation>();
            element = &scene.CreateObject("Element", &holder);
            element->SetLocalPosition({0, -0.15f, 0});
            element->SetLocalScale({0.1f, 0.1f, 0.1f});
            auto& properties = element->Attach<ElementProperties>();
            properties.needScale = true;
            properties.scaleFactor = 2.0f;
            element->SetActive(false);

            touches = &scene.CreateObject("TouchesElementHandler").Attach<TouchElement>();
            touches->elementoInfo = info;
        });
        app.ShowScene("Rise");
        app.RunFrames(1);
    }
    // The screen point is computed at the moment of the tap because the padlock hovers. The three
    // frames afterwards let the tap be taken in and the rise begin.
    void TapOn(const platform::SceneObject& object) {
        const platform::Vec3 seen =
            platform::SceneCamera::Main()->WorldToScreen(object.WorldPosition());
        input.Script().Tap({seen.x, seen.y});
        app.RunFrames(3);
    }

    // The app belongs to the base class, so it is constructed before this member and destroyed
    // after it, and the engine outlives the scripted input.
    apptest::TestTouches input{app.Engine()};

    platform::SceneObject* padlock = nullptr;
    platform::SceneObject* element = nullptr;
    ElementInfoAR* info = nullptr;
    TouchElement* touches = nullptr;
};

// The rise starts from the element's rest height of -0.15 and depends on where the padlock
// happened to be, so the expected values are worked out from the recorded posPadlock.
TEST_F(RiseTest, TheElementRisesAndGrowsInASecondAndShrinksBackWhenClosed) {
    Build();
    TapOn(*padlock);
    ASSERT_TRUE(element->ActiveFlag());
    const float padlockY = touches->posPadlock.y;
    // The range is 0.5 / 5 = 0.1. The clock may have run up to three frames since the tap, in
    // which the hover moves at most 0.2 * 3 / 60 = 0.01, hence the margin.
    EXPECT_NEAR(padlockY, 0.5f + 0.1f * std::cos(2.0f * platform::Time()), 0.01f)
        << "where the hovering padlock was when tapped";
    // The gap from the rest height to the padlock, stretched by 1.6. With the padlock at its
    // highest, 0.6, that is 0.75 * 1.6 = 1.2.
    const float rise = (padlockY + 0.15f) * 1.6f;
    // What is left plus what has been travelled is the whole rise, so the check holds whichever
    // frame of the rise it falls on.
    EXPECT_NEAR(touches->distance + (element->LocalPosition().y + 0.15f), rise, 1e-4f);
    RunSeconds(1.1f);
    // The last step may go past the end by up to one frame's share, which is why the distance can
    // be negative and why height and scale are allowed a sixtieth extra.
    EXPECT_LE(touches->distance, 0.0f);
    EXPECT_NEAR(element->LocalPosition().y, -0.15f + rise, rise / 60.0f + 1e-4f);
    const platform::Vec3 grown = element->LocalScale();
    EXPECT_NEAR(grown.x, 0.2f, 0.1f / 60.0f + 1e-4f);
    EXPECT_NEAR(grown.z, 0.2f, 0.1f / 60.0f + 1e-4f);
    // x grows by the factor, 0.1 * 2 = 0.2, while y gets a flat 0.007 that does not follow from
    // the starting 0.1.
    EXPECT_FLOAT_EQ(touches->goalScale.x, 0.2f);
    EXPECT_FLOAT_EQ(touches->goalScale.y, 0.007f);

    // Closed: the recorded display scale divided by the factor.
    info->isInteractable = true;
    touches->Stop();
    // Dividing the goal by 2 gives 0.1 for x and z, but 0.007 / 2 = 0.0035 for y, so y does not
    // return to the 0.1 it started with.
    EXPECT_FLOAT_EQ(element->LocalScale().x, 0.1f);
    EXPECT_FLOAT_EQ(element->LocalScale().y, 0.0035f);
    EXPECT_FLOAT_EQ(element->LocalScale().z, 0.1f);
    EXPECT_FLOAT_EQ(element->LocalPosition().y, -0.15f);
    EXPECT_FLOAT_EQ(padlock->LocalPosition().y, 0.725f);
    // No goal made from these positive scales can be -1, so a cleared goal can be told from a
    // recorded one.
    EXPECT_EQ(touches->goalScale.x, -1.0f);
}

// Growing in steps can only approach a larger size, so a smaller goal is taken in one go: 0.1 *
// 0.5 = 0.05, with the same flat 0.007 for y.
TEST_F(RiseTest, AFactorBelowOneRecordsItsGoalThenTakesItAtOnce) {
    Build();
    // Changed after the scene has started and while the element is still inactive; the factor is
    // read when the tap opens it.
    element->FindComponent<ElementProperties>()->scaleFactor = 0.5f;
    TapOn(*padlock);
    // The tap's frame records the goal and steps once; the next rising frame takes the goal.
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(element->LocalScale().x, 0.05f);
    EXPECT_FLOAT_EQ(element->LocalScale().y, 0.007f);
}

} // namespace
} // namespace artest

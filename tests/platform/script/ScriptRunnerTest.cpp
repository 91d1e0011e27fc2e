/*
 * Plays short scripts against a small app on an offscreen 400 x 600 screen and checks the result,
 * the lines printed and the input the app received. A test loads a scene of its own, sets the
 * witnesses its commands ask, such as a recorded voice or a device, and then calls Run, which
 * parses the script and plays it through the frame loop. Failed expectations and commands that
 * cannot be done are printed differently, and the script goes on after both. App time, printed
 * lines and recorded input carry over from one Run to the next within a test.
 */
#include "platform/script/ScriptRunner.h"

#include "platform/ar/FakeCamera.h"
#include "platform/ar/PosedPicture.h"
#include "platform/ar/ScriptedTracker.h"
#include "platform/backend/BackendTestHelpers.h"
#include "platform/backend/OffscreenBackend.h"
#include "platform/core/Scene.h"
#include "platform/core/Services.h"
#include "platform/device/DesktopDevice.h"
#include "platform/io/Files.h"
#include "platform/io/MemoryPreferences.h"
#include "platform/media/ImageDecoding.h"
#include "platform/media/RecordingAudioOutput.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/render/ScreenArea.h"
#include "platform/scene3d/SceneCamera.h"
#include "platform/script/ScriptCommand.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "support/TestApp.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

// Expected pixels and percentages below are worked out from this size; valid positions run from 0,
// 0 to 399, 599.
constexpr ScreenSize screen{400, 600};

// What the app saw of the script's input: presses, releases and gestures.
struct Seen {
    // Positions are screen pixels with y downwards, unlike the canvas units used to place objects.
    std::vector<Vec2> began;
    std::vector<Vec2> ended;
    // Counts one for each moving touch in each frame, so it measures how many frames a swipe
    // takes.
    int moved = 0;
    std::vector<ReaderGesture> gestures;
};

// Copies each frame's touches and gestures into the test's record. Some tests also attach it to an
// object just to have a component for CallLater; its record is then left null and it notes
// nothing.
class InputRecorder : public Component {
public:
    // Not owned. It points into the fixture, which has to outlive the scene's frames.
    Seen* seen = nullptr;
    void OnFrame() override {
        const Input* input = Services::TryGet<Input>();
        if (input == nullptr || seen == nullptr) {
            return;
        }
        for (const Touch& touch : input->Touches()) {
            if (touch.phase == TouchPhase::Down) {
                seen->began.push_back(touch.position);
            } else if (touch.phase == TouchPhase::Up) {
                seen->ended.push_back(touch.position);
            } else if (touch.phase == TouchPhase::Move) {
                ++seen->moved;
            }
        }
        for (ReaderGesture gesture : input->ReaderGestures()) {
            seen->gestures.push_back(gesture);
        }
    }
};

// A root canvas as large as the test screen at scale 1: canvas units are pixels, y up from the
// centre for centred anchors.
SceneObject& MakeCanvas(Scene& scene) {
    SceneObject& object = scene.CreateObject("Canvas");
    object.Attach<UiRect>();
    // With the reference resolution equal to the screen, the canvas is not scaled, so positions
    // can be worked out by hand.
    object.Attach<Canvas>().referenceResolution = {static_cast<float>(screen.width),
                                                   static_cast<float>(screen.height)};
    return object;
}

// Places a child by its offset from the parent's centre. On the 400 x 600 canvas, an offset of
// (-100, 150) is pixel 200 - 100 = 100 across and 300 - 150 = 150 down.
SceneObject& MakeRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& object = parent.OwnerScene().CreateObject(std::move(name), &parent);
    auto& rect = object.Attach<UiRect>();
    rect.SetSizeOverAnchors(size);
    rect.SetPivotOffset(position);
    return object;
}

Text& MakeText(SceneObject& parent, std::string text, Vec2 position, Vec2 size = {80, 30}) {
    // The text also serves as the object's name. It is copied here and moved only on the next
    // line; the other way round, the name could come out empty.
    auto& label = MakeRect(parent, text, position, size).Attach<Text>();
    label.text = std::move(text);
    return label;
}

class ScriptRunnerTest : public testing::Test {
protected:
    // The loop is built from the engine and the backend, so both must be declared before it. The
    // surface size noted here is the same as the backend's, so the layout and the picture agree.
    ScriptRunnerTest()
        : backend(screen, backendtest::FontPath()),
          loop(app.Engine(), backend, FramePacer(PacingMode::Fast)) {
        NoteSurfaceSize(screen.width, screen.height);
    }

    // Loads a scene of the test's making, with an input recorder.
    void Load(std::function<void(Scene&)> build) {
        // The builder is copied into the registered scene, so it does not depend on the argument
        // of this call. What a test's lambda captures by reference must still live when the scene
        // is built.
        app.Engine().RegisterScene("Test", [this, build](Scene& scene) {
            scene.CreateObject("Recorder").Attach<InputRecorder>().seen = &seen;
            // An empty function is allowed: Load({}) gives a scene with the recorder alone.
            if (build) {
                build(scene);
            }
        });
        app.Engine().LoadScene("Test");
    }

    // Parses the whole script before any of it runs, then plays it with a new runner. False means
    // that at least one command failed or could not be done.
    bool Run(std::string_view script) {
        ScriptRunner runner(loop, out, witnesses);
        return runner.Run(ParseScript(script));
    }

    // Holds the lines of all runs so far; a test that wants those of a later run alone empties the
    // stream first.
    std::string Output() const { return out.str(); }

    testsupport::TestApp app;
    OffscreenBackend backend;
    FrameLoop loop;
    std::ostringstream out;
    // Whatever is left unset here is missing for the run, and commands that need it report an
    // error. The tests keep the objects themselves alive.
    ScriptWitnesses witnesses;
    Seen seen;
};

TEST_F(ScriptRunnerTest, TapTextPressesTheCentreOfTheButtonHoldingTheText) {
    int clicks = 0;
    Load([&](Scene& scene) {
        SceneObject& canvas = MakeCanvas(scene);
        SceneObject& ok = MakeRect(canvas, "Ok", {-100, 150}, {120, 60});
        ok.Attach<Image>();
        ok.Attach<Button>().onClick.Add(noOwner, [&] { ++clicks; });
        scene.CreateObject("PointerRouter").Attach<PointerRouter>();
        // The label sits 30 units right of the button's centre, so a tap at the label would land
        // at x 130. Expecting x 100 shows that the button's centre is pressed. The label is no
        // raycast target, so it cannot take the press away from the button.
        MakeText(ok, "Aceptar", {30, 0}, {40, 20}).raycastTarget = false;
        // No button holds this text, so its own centre is tapped: 200 + 100 across and 300 + 200
        // down.
        MakeText(canvas, "Hola", {100, -200});
    });
    ASSERT_TRUE(Run("tap-text Aceptar\ntap-text Hola\n")) << Output();
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{100, 150}, {300, 500}}));
    EXPECT_EQ(seen.ended, seen.began);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerTest, TapTextPrefersAWholeMatchThenTheTopmost) {
    Load([&](Scene& scene) {
        SceneObject& canvas = MakeCanvas(scene);
        // "Ver" is contained in both of the first two texts; the whole match wins although the
        // other was created later. "Abrir" matches two texts only in part and at the same height,
        // so the one created later, which lies on top, is taken.
        MakeText(canvas, "Ver", {-100, 0});
        MakeText(canvas, "Ver más", {100, 0});
        MakeText(canvas, "Abrir uno", {-100, 200});
        MakeText(canvas, "Abrir dos", {100, 200});
    });
    ASSERT_TRUE(Run("tap-text Ver\ntap-text Abrir\n")) << Output();
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{100, 300}, {300, 100}}));
}

// The scene of the hidden cases below, with nothing hidden.
TEST_F(ScriptRunnerTest, TheHiddenCasesSceneShowsItsText) {
    // Guards the cases below: if this scene did not show its text when untouched, they would pass
    // without proving anything.
    Load([&](Scene& scene) {
        MakeText(MakeRect(MakeCanvas(scene), "Panel", {0, 0}, {300, 300}), "Oculto", {0, 0});
    });
    EXPECT_TRUE(Run("expect-text Oculto\ntap-text Oculto\n")) << Output();
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{200, 300}}));
}

// One way of hiding a text. The function gets the finished text and reaches the panel as its
// parent and the canvas as its grandparent.
struct HiddenCase {
    const char* name;
    std::function<void(Text&)> hide;
};

// Printed by its name, so that the test's name reads as words rather than raw bytes.
void PrintTo(const HiddenCase& c, std::ostream* out) {
    *out << c.name;
}

class ScriptRunnerHiddenTest : public ScriptRunnerTest,
                               public testing::WithParamInterface<HiddenCase> {};

TEST_P(ScriptRunnerHiddenTest, AHiddenTextIsNeitherExpectedNorTapped) {
    Load([&](Scene& scene) {
        SceneObject& canvas = MakeCanvas(scene);
        SceneObject& panel = MakeRect(canvas, "Panel", {0, 0}, {300, 300});
        GetParam().hide(MakeText(panel, "Oculto", {0, 0}));
    });
    // The same hidden text gives three outcomes: the expectation fails, the tap is an error, and
    // expect-no-text holds and so prints nothing.
    EXPECT_FALSE(Run("expect-text Oculto\ntap-text Oculto\nexpect-no-text Oculto\n"));
    EXPECT_EQ(Output(), "expectation failed (line 1): expect-text Oculto: only a hidden text "
                        "contains it\n"
                        "error (line 2): tap-text Oculto: the text is hidden\n");
    EXPECT_TRUE(seen.began.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ScriptRunnerHiddenTest,
    testing::Values(
        HiddenCase{"Inactive", [](Text& t) { t.Object().SetActive(false); }},
        HiddenCase{"ParentInactive", [](Text& t) { t.Object().Parent()->SetActive(false); }},
        HiddenCase{"Disabled", [](Text& t) { t.SetEnabled(false); }},
        HiddenCase{"Transparent", [](Text& t) { t.color = Color::Clear(); }},
        HiddenCase{"GroupTransparent",
                   [](Text& t) { t.Object().Parent()->Attach<UiGroup>().alpha = 0; }},
        HiddenCase{"OffScreen",
                   [](Text& t) {
                       // The screen ends 300 units above the centre, so this moves the text far
                       // beyond its upper edge.
                       t.Rect().SetPivotOffset({0, 1000});
                   }},
        HiddenCase{"MaskedAway",
                   [](Text& t) {
                       // The text now spans 125 to 155 above the centre while the panel, cut to a
                       // height of 100, ends at 50. The text is still on the screen, so the mask
                       // alone hides it.
                       t.Rect().SetPivotOffset({0, 140});
                       SceneObject& panel = *t.Object().Parent();
                       panel.FindComponent<UiRect>()->SetSizeOverAnchors({300, 100});
                       panel.Attach<RectMask>();
                   }},
        HiddenCase{"CanvasDisabled",
                   [](Text& t) {
                       // Disables only the canvas component; the objects under it all stay active.
                       t.Object().Parent()->Parent()->FindComponent<Canvas>()->SetEnabled(false);
                   }}),
    [](const testing::TestParamInfo<HiddenCase>& info) { return info.param.name; });

TEST_F(ScriptRunnerTest, ShownTextsPassAndMissingOnesFailWithTheirLine) {
    Load([&](Scene& scene) { MakeText(MakeCanvas(scene), "Billete de 20 pesos", {0, 0}); });
    EXPECT_FALSE(Run("expect-scene Test\n"
                     "expect-text de 20\n"
                     "# a comment\n"
                     "expect-text de 50\n"
                     "expect-no-text Billete\n"
                     "expect-scene MainUI\n"
                     "tap-text Ninguno\n"));
    EXPECT_EQ(Output(),
              "expectation failed (line 4): expect-text de 50: no shown text contains it\n"
              "expectation failed (line 5): expect-no-text Billete: shown: \"Billete de 20 "
              "pesos\"\n"
              "expectation failed (line 6): expect-scene MainUI: the scene is Test\n"
              "error (line 7): tap-text Ninguno: no text on screen contains it\n");
}

TEST_F(ScriptRunnerTest, AShownTextOfWhichNoPixelWasDrawnFailsTheChecks) {
    // Its rectangle reaches onto the screen, but its line sits at the rectangle's foot, below
    // the screen's edge: the layout shows it, the screen does not.
    Load([&](Scene& scene) {
        // The rectangle spans 420 to 220 below the centre and the screen ends at 300, so its upper
        // 80 pixels are visible. The line of text stands at the very bottom, about 100 pixels
        // below the edge.
        Text& low = MakeText(MakeCanvas(scene), "Fecha 23 Sep 2021", {0, -320}, {300, 200});
        low.alignment = TextAlignment::LowerLeft;
        low.fontSize = 20;
    });
    // Waiting does not help: wait-text asks for drawn pixels as well and gives up after its 0.1 s.
    EXPECT_FALSE(Run("expect-text 23 Sep\nwait-text 0.1 23 Sep\n"));
    EXPECT_EQ(Output(), "expectation failed (line 1): expect-text 23 Sep: shown, but no pixel of "
                        "\"Fecha 23 Sep 2021\" was drawn\n"
                        "expectation failed (line 2): wait-text 0.1 23 Sep: shown, but no pixel "
                        "of \"Fecha 23 Sep 2021\" was drawn\n");
}

TEST_F(ScriptRunnerTest, LayoutChecksFindOverlapsAndPartsOutsideTheSafeArea) {
    // Canvas units are pixels, y up from the screen's centre: "Low" reaches 10 pixels below the
    // screen's foot, "Right" touches "Left" without overlapping it.
    Load([&](Scene& scene) {
        // "Left" covers x 100 to 200 and y 280 to 320, "Over" x 180 to 220 and y 270 to 310, so
        // they share a corner. "Right" starts at x 200, exactly where "Left" ends, and that counts
        // as apart.
        SceneObject& canvas = MakeCanvas(scene);
        MakeRect(canvas, "Left", {-50, 0}, {100, 40});
        MakeRect(canvas, "Right", {50, 0}, {100, 40});
        MakeRect(canvas, "Over", {0, 10}, {40, 40});
        MakeRect(canvas, "Low", {0, -290}, {100, 40});
    });
    // The fifth line parses, since the verb takes any text; the missing second name is noticed
    // only when the command runs, and is an error rather than a failed expectation.
    EXPECT_FALSE(Run("expect-apart Left Right\nexpect-apart Left Over\n"
                     "expect-in-safe-area Left\nexpect-in-safe-area Low\n"
                     "expect-apart Left\nexpect-in-safe-area Nadie\n"));
    EXPECT_EQ(Output(),
              "expectation failed (line 2): expect-apart Left Over: Left at (100, 280) to (200, "
              "320) overlaps Over at (180, 270) to (220, 310)\n"
              "expectation failed (line 4): expect-in-safe-area Low: it lies at (150, 570) to "
              "(250, 610), the safe area at (0, 0) to (400, 600)\n"
              "error (line 5): expect-apart Left: expect-apart needs two object names\n"
              "error (line 6): expect-in-safe-area Nadie: no active object is named Nadie\n");
}

TEST_F(ScriptRunnerTest, SwipesHoldsAndBackReachTheApp) {
    Load({});
    ASSERT_TRUE(Run("swipe 50 300 350 300 0.3\nhold 20 30 0.5\nback\n")) << Output();
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{50, 300}, {20, 30}}));
    EXPECT_EQ(seen.ended, (std::vector<Vec2>{{350, 300}, {20, 30}}));
    // 0.3 s at 60 frames a second are 18 frames, one move in each. The hold adds none, since its
    // finger stays in place.
    EXPECT_EQ(seen.moved, 18);
    // The back command arrives as a reader gesture, not as a touch.
    EXPECT_EQ(seen.gestures, (std::vector<ReaderGesture>{ReaderGesture::Back}));
}

TEST_F(ScriptRunnerTest, CoordinatesInPercentFollowTheScreen) {
    Load({});
    // 50% of 400 is 200 and 25% of 600 is 150. 100% of the height would be 600, one past the last
    // row, so it becomes 599. Percentages and plain pixels may be mixed within a command.
    ASSERT_TRUE(Run("tap 50% 25%\nswipe 10% 100% 90 0% 0.1\nhold 0% 50 0.2\n")) << Output();
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{200, 150}, {40, 599}, {0, 50}}));
    EXPECT_EQ(seen.ended, (std::vector<Vec2>{{200, 150}, {90, 0}, {0, 50}}));
}

TEST_F(ScriptRunnerTest, TapsOffTheScreenAreErrors) {
    Load({});
    // Column 400 is already outside, as columns end at 399. The swipe starts on the screen but
    // ends off it, and is refused before it presses: the only touch recorded is the last tap.
    EXPECT_FALSE(Run("tap 400 10\nswipe 10 10 10 -1 0.1\ntap 399 599\n"));
    EXPECT_EQ(Output(), "error (line 1): tap 400 10: 400, 10 is off the 400 x 600 screen\n"
                        "error (line 2): swipe 10 10 10 -1 0.1: 10, -1 is off the 400 x 600 "
                        "screen\n");
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{399, 599}}));
}

TEST_F(ScriptRunnerTest, TapObjectFindsUiAndWorldObjectsOnScreen) {
    Load([&](Scene& scene) {
        // An offset of (-150, -250) is pixel (50, 550).
        MakeRect(MakeCanvas(scene), "Panel", {-150, -250}, {40, 40});
        SceneObject& camera = scene.CreateObject("Camera");
        camera.SetLocalPosition({0, 0, -10});
        camera.Attach<SceneCamera>();
        // Left at the origin, straight ahead of the camera, so it projects to the centre of the
        // screen, (200, 300).
        scene.CreateObject("InFront");
        // Ten units behind the camera. The object is active, so it is reported as off the screen,
        // while the inactive one below counts as not found.
        scene.CreateObject("Behind").SetLocalPosition({0, 0, -20});
        scene.CreateObject("Away").SetActive(false);
    });
    EXPECT_FALSE(Run("tap-object Panel\ntap-object InFront\ntap-object Behind\ntap-object Away\n"));
    EXPECT_EQ(seen.began, (std::vector<Vec2>{{50, 550}, {200, 300}}));
    EXPECT_EQ(Output(), "error (line 3): tap-object Behind: the object is not on the screen\n"
                        "error (line 4): tap-object Away: no active object has that name\n");
}

TEST_F(ScriptRunnerTest, WaitsRunFramesOfAppTime) {
    // The scene changes by itself after one second of app time, which lets the waits below be
    // checked from both sides.
    Load([&](Scene& scene) {
        scene.CreateObject("Timer").Attach<InputRecorder>().CallLater(
            "next", 1.0f, [] { Engine::Current().LoadScene("Next"); });
    });
    app.Engine().RegisterScene("Next", [](Scene& scene) { scene.CreateObject("Next"); });
    ASSERT_TRUE(Run("wait 0.5\n")) << Output();
    // Two frames start the scene before the script runs.
    EXPECT_EQ(app.Engine().FrameCount(), 2u + 30u);
    ASSERT_TRUE(Run("frames 5\n")) << Output();
    // The count grows by exactly 5: a second Run goes on with the running scene and does not start
    // it anew.
    EXPECT_EQ(app.Engine().FrameCount(), 2u + 35u);
    // After 37 frames and this wait about 0.7 s have passed, so the timer has not fired yet.
    EXPECT_FALSE(Run("wait-scene 0.1 Next\n"));
    EXPECT_EQ(Output(), "expectation failed (line 1): wait-scene 0.1 Next: the scene is still "
                        "Test after 0.1 s\n");
    EXPECT_TRUE(Run("wait-scene 2 Next\nexpect-scene Next\n")) << Output();
    // The wait ends as soon as the scene is there. Using up its full 2 s would put the clock well
    // beyond 1.1 s.
    EXPECT_LT(app.Engine().Time(), 1.1f);
}

TEST_F(ScriptRunnerTest, SpokenTextsCountFromTheStartOrTheLastClear) {
    // The voice takes its times from the engine's clock. The service shares ownership of it, while
    // the witness below is a plain pointer to the same object.
    auto voice = std::make_shared<RecordingVoice>([this] { return app.Engine().TimePrecise(); });
    Services::Set<Speech>(voice);
    witnesses.voice = voice.get();
    Load({});
    // Spoken before the run begins, and still counted: only clear-spoken forgets earlier texts.
    // After it the failure reports that nothing was spoken instead of naming the last text.
    voice->Speak("Hola mundo");
    EXPECT_FALSE(Run("expect-spoken mundo\nexpect-spoken adiós\nclear-spoken\n"
                     "expect-spoken mundo\n"));
    EXPECT_EQ(Output(), "expectation failed (line 2): expect-spoken adiós: not spoken; the last "
                        "text was \"Hola mundo\"\n"
                        "expectation failed (line 4): expect-spoken mundo: nothing was spoken\n");
}

TEST_F(ScriptRunnerTest, ReaderGesturesNeedTheReaderOnAndReachIt) {
    auto voice = std::make_shared<RecordingVoice>([this] { return app.Engine().TimePrecise(); });
    Services::Set<Speech>(voice);
    witnesses.voice = voice.get();
    // Installed but switched off, which gives a different error from a run that has no screen
    // reader.
    InstallScreenReader(false);
    Load([&](Scene& scene) {
        MakeText(MakeCanvas(scene), "Primero", {0, 100}).Object().Attach<AccessibleElement>();
    });
    EXPECT_FALSE(Run("reader next\n"));
    EXPECT_EQ(Output(), "error (line 1): reader next: the screen reader is off (reader on, or "
                        "--screen-reader)\n");
    // The check that follows prints the output if it fails, and the expected error above would
    // only confuse it.
    out.str("");
    // Clearing after the reader is on drops whatever it said while starting, so "Primero" has to
    // come from the gesture.
    EXPECT_TRUE(Run("reader on\nclear-spoken\nreader next\nexpect-spoken Primero\n")) << Output();
}

TEST_F(ScriptRunnerTest, OpenedAddressesAreMatchedWhole) {
    const std::vector<std::string> opened{"https://example.org/a"};
    witnesses.openedUrls = &opened;
    Load({});
    // The second address is only the beginning of the opened one, so a search for a part would
    // wrongly accept it.
    EXPECT_FALSE(Run("expect-open https://example.org/a\nexpect-open https://example.org\n"));
    EXPECT_EQ(Output(), "expectation failed (line 2): expect-open https://example.org: not "
                        "opened; the last address was https://example.org/a\n");
}

TEST_F(ScriptRunnerTest, ObjectsCountOnlyWhenActiveInTheHierarchy) {
    Load([&](Scene& scene) {
        SceneObject& panel = scene.CreateObject("Panel");
        // Active under an active parent, so it counts; "Inside" below is active itself but sits
        // under a closed parent and does not.
        scene.CreateObject("Hint", &panel);
        SceneObject& closed = scene.CreateObject("Closed");
        scene.CreateObject("Inside", &closed);
        closed.SetActive(false);
        scene.CreateObject("Off").SetActive(false);
    });
    // A name that does not exist satisfies expect-no-object just as an inactive object does, so
    // the first five lines pass and print nothing.
    EXPECT_FALSE(Run("expect-object Panel\n"
                     "expect-object Hint\n"
                     "expect-no-object Inside\n"
                     "expect-no-object Off\n"
                     "expect-no-object Nadie\n"
                     "expect-object Inside\n"
                     "expect-object Nadie\n"
                     "expect-no-object Hint\n"));
    EXPECT_EQ(Output(), "expectation failed (line 6): expect-object Inside: no active object has "
                        "that name\n"
                        "expectation failed (line 7): expect-object Nadie: no active object has "
                        "that name\n"
                        "expectation failed (line 8): expect-no-object Hint: an active object has "
                        "that name\n");
}

TEST_F(ScriptRunnerTest, ObjectsFollowTheAppFromFrameToFrame) {
    Load([&](Scene& scene) {
        SceneObject& hint = scene.CreateObject("Hint");
        SceneObject& gone = scene.CreateObject("Gone");
        // Once with the object switched off and once with it destroyed: to the script both are
        // gone. The wait of 1 s lets this timer fire first.
        scene.CreateObject("Timer").Attach<InputRecorder>().CallLater("close", 0.5f, [&] {
            hint.SetActive(false);
            gone.Destroy();
        });
    });
    EXPECT_TRUE(Run("expect-object Hint\nexpect-object Gone\nwait 1\n"
                    "expect-no-object Hint\nexpect-no-object Gone\n"))
        << Output();
}

TEST_F(ScriptRunnerTest, VibrationsAreCountedExactly) {
    std::ostringstream deviceOut;
    // The same device is the run's witness and the one the scene vibrates, so the count comes from
    // real calls.
    DesktopDevice device(DeviceSettings{}, true, deviceOut);
    witnesses.device = &device;
    Load([&](Scene& scene) {
        scene.CreateObject("Motor").Attach<InputRecorder>().CallLater("buzz", 0.5f, [&device] {
            device.Vibrate();
            device.Vibrate();
        });
    });
    // The first line runs before the timer and finds 0. Afterwards the count must match exactly:
    // with two vibrations, both 1 and 3 fail.
    EXPECT_FALSE(Run("expect-vibrations 0\nwait 1\nexpect-vibrations 2\nexpect-vibrations 1\n"
                     "expect-vibrations 3\n"));
    EXPECT_EQ(Output(), "expectation failed (line 4): expect-vibrations 1: the device vibrated 2 "
                        "times\n"
                        "expectation failed (line 5): expect-vibrations 3: the device vibrated 2 "
                        "times\n");
}

TEST_F(ScriptRunnerTest, PreferencesAreSetAndCheckedWithTheirType) {
    Services::Set<Preferences>(std::make_shared<MemoryPreferences>());
    Load({});
    // The type counts as well as the value: 1 does not match the text "1", nor 5 the text "5". A
    // key that was never stored is not taken as 0, so the last line fails too.
    EXPECT_FALSE(Run("set-pref AcceptContract 1\n"
                     "set-pref Nombre \"5\"\n"
                     "set-pref dateUpdated 1768435200000\n"
                     "expect-pref AcceptContract 1\n"
                     "expect-pref Nombre \"5\"\n"
                     "expect-pref dateUpdated \"1768435200000\"\n"
                     "expect-pref AcceptContract 0\n"
                     "expect-pref AcceptContract \"1\"\n"
                     "expect-pref Nombre 5\n"
                     "expect-pref TutorialSeen 0\n"));
    EXPECT_EQ(Output(),
              "expectation failed (line 7): expect-pref AcceptContract 0: stored as 1\n"
              "expectation failed (line 8): expect-pref AcceptContract \"1\": stored as the "
              "number 1\n"
              "expectation failed (line 9): expect-pref Nombre 5: stored as the text \"5\"\n"
              "expectation failed (line 10): expect-pref TutorialSeen 0: not stored\n");
    // Beyond a whole number's range a value can only be a text.
    EXPECT_EQ(Services::Get<Preferences>().GetString("dateUpdated"), "1768435200000");
    EXPECT_EQ(Services::Get<Preferences>().GetInt("AcceptContract"), 1);
}

TEST_F(ScriptRunnerTest, TrackerReportsGoToTheScriptedTracker) {
    auto tracker = std::make_shared<ScriptedTracker>();
    // The tracker knows this one target, so the report about the 50 note has to be refused.
    tracker->AddTarget({"20G_Anverso", "20G_Anverso.jpg", 1.0f});
    witnesses.tracker = tracker.get();
    Load({});
    EXPECT_FALSE(Run("tracker found 20G_Anverso\ntracker found 50G_Anverso\n"));
    // Only the start of the line is compared, up to where the reason begins.
    EXPECT_NE(Output().find("error (line 2): tracker found 50G_Anverso: "), std::string::npos)
        << Output();
    EXPECT_EQ(Output().find("line 1"), std::string::npos) << Output();
    EXPECT_TRUE(tracker->IsTracked("20G_Anverso"));
}

TEST_F(ScriptRunnerTest, TheFakeCameraShowsARegisteredPictureAtThePoseGiven) {
    // A 40 x 20 picture, red on its left half and blue on its right.
    Texture picture;
    picture.width = 40;
    picture.height = 20;
    // i % 40 is the column, so columns 20 to 39 of each row are blue. The four values are red,
    // green, blue and alpha.
    for (int i = 0; i < 40 * 20; ++i) {
        const bool right = i % 40 >= 20;
        picture.pixels.insert(picture.pixels.end(),
                              {static_cast<std::uint8_t>(right ? 0 : 255), 0,
                               static_cast<std::uint8_t>(right ? 255 : 0), 255});
    }
    const std::filesystem::path file = app.DataDir() / "note.png";
    WritePng(file, picture);
    auto tracker = std::make_shared<ScriptedTracker>();
    // The target names the file written above. Its width of 0.2 must equal the one in the pose
    // below, or the points would be projected to other pixels.
    tracker->AddTarget({"20G_Anverso", file.string(), 0.2f});
    auto camera = std::make_shared<FakeCamera>();
    camera->frameWidth = 120;
    camera->frameHeight = 160;
    witnesses.tracker = tracker.get();
    witnesses.camera = camera.get();
    Load({});
    // Facing the camera 0.5 away: turned -90 degrees about X (x y z w of that turn).
    EXPECT_FALSE(Run("camera-picture 20G_Anverso 0 0 0.5 -0.7071068 0 0 0.7071068\n"
                     "camera-picture 50G_Anverso 0 0 0.5\n"));
    EXPECT_EQ(Output(), "error (line 2): camera-picture 50G_Anverso 0 0 0.5: no target "
                        "\"50G_Anverso\" is registered (the AR screen registers them)\n");
    ASSERT_TRUE(camera->frame);
    EXPECT_EQ(camera->frame->width, 120);
    EXPECT_EQ(camera->frame->height, 160);
    // The same pose as in the script, but built from angles, so the order of the script's four
    // rotation numbers is checked too.
    const PicturePose pose{0.2f, {0, 0, 0.5f}, Quat::FromEuler(-90, 0, 0)};
    const CameraView view{120, 160, camera->fieldOfView};
    // Each point is the middle of one half of the 40 x 20 picture, far from the border between the
    // colours.
    for (const auto& [point, red] :
         {std::pair{Vec2{10, 10}, true}, std::pair{Vec2{30, 10}, false}}) {
        const auto seen = ProjectPicturePoint(point, {40, 20}, pose, view);
        ASSERT_TRUE(seen);
        // Row times the frame's width plus the column gives the pixel, times 4 its first byte; red
        // is at that byte and blue two further on.
        const std::size_t at =
            (static_cast<std::size_t>(seen->y) * 120 + static_cast<std::size_t>(seen->x)) * 4;
        EXPECT_EQ(camera->frame->pixels[at], red ? 255 : 0);
        EXPECT_EQ(camera->frame->pixels[at + 2], red ? 0 : 255);
    }
}

TEST_F(ScriptRunnerTest, TheTorchAndTheSoundsAreCheckedAsAPersonWouldNoticeThem) {
    auto camera = std::make_shared<FakeCamera>();
    Services::Set<Camera>(camera);
    auto audio =
        std::make_shared<RecordingAudioOutput>([this] { return app.Engine().TimePrecise(); });
    witnesses.audio = audio.get();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "Bell";
    clip->sampleRate = 1000;
    clip->channels = 1;
    clip->samples.assign(1000, 0);
    // Two sources play the same clip, one of them at volume 0. The failure for expect-no-sound
    // lists only the one at volume 1: a muted source is not heard.
    const AudioSourceId loud = audio->CreateSource();
    const AudioSourceId quiet = audio->CreateSource();
    audio->Play(loud, clip, true);
    audio->Play(quiet, clip, true);
    audio->SetVolume(quiet, 0.0f);
    camera->Start();
    camera->SetTorch(true);
    Load({});
    EXPECT_FALSE(Run("expect-torch on\nexpect-torch off\nexpect-sound Bell\n"
                     "expect-no-sound Bell\nexpect-sound Sea\n"));
    EXPECT_EQ(Output(),
              "expectation failed (line 2): expect-torch off: the torch is on\n"
              "expectation failed (line 4): expect-no-sound Bell: heard: Bell at volume 1\n"
              "expectation failed (line 5): expect-sound Sea: not playing\n");
    // With both sources muted the clip is still playing, yet expect-no-sound holds. The failure of
    // expect-sound then tells a silent clip apart from one that is not playing, like "Sea" above.
    audio->SetVolume(loud, 0.0f);
    out.str("");
    EXPECT_FALSE(Run("expect-no-sound Bell\nexpect-sound Bell\n"));
    EXPECT_EQ(Output(), "expectation failed (line 2): expect-sound Bell: playing unheard: Bell "
                        "at volume 0\n");
}

TEST_F(ScriptRunnerTest, ShownObjectsAreActiveWithTheirPictureOnAndNotClear) {
    Load([&](Scene& scene) {
        SceneObject& canvas = MakeCanvas(scene);
        MakeRect(canvas, "Solid", {0, 0}, {50, 50}).Attach<Image>();
        MakeRect(canvas, "Clear", {0, 0}, {50, 50}).Attach<Image>().color = Color::Clear();
        MakeRect(canvas, "Off", {0, 0}, {50, 50}).Attach<Image>().SetEnabled(false);
        MakeRect(canvas, "Away", {0, 0}, {50, 50}).SetActive(false);
        // Has no picture at all and still counts as shown, because it is active.
        MakeRect(canvas, "Group", {0, 0}, {50, 50});
    });
    // Hidden covers a clear picture, a disabled one, an inactive object and a name that does not
    // exist. The first six lines pass, and the other four each print their own reason.
    EXPECT_FALSE(Run("expect-shown Solid\nexpect-shown Group\nexpect-hidden Clear\n"
                     "expect-hidden Off\nexpect-hidden Away\nexpect-hidden Missing\n"
                     "expect-shown Clear\nexpect-shown Off\nexpect-shown Away\n"
                     "expect-hidden Solid\n"));
    EXPECT_EQ(Output(), "expectation failed (line 7): expect-shown Clear: its picture is "
                        "transparent\n"
                        "expectation failed (line 8): expect-shown Off: its picture is switched "
                        "off\n"
                        "expectation failed (line 9): expect-shown Away: no active object has "
                        "that name\n"
                        "expectation failed (line 10): expect-hidden Solid: it is shown\n");
}

TEST_F(ScriptRunnerTest, MissingWitnessesAreErrorsNotPasses) {
    Load({});
    // No witness is set. Even claims that would hold by default, such as no vibrations or a torch
    // that is off, must be errors: a script may not pass on something the run cannot observe.
    EXPECT_FALSE(Run("expect-spoken Hola\nexpect-open https://a\nset-pref A 1\n"
                     "tracker found A\nreader on\nexpect-vibrations 0\n"
                     "camera-picture A 0 0 1\nexpect-torch off\nexpect-sound Bell\n"));
    EXPECT_EQ(Output(), "error (line 1): expect-spoken Hola: this run records no speech\n"
                        "error (line 2): expect-open https://a: this run records no opened "
                        "addresses\n"
                        "error (line 3): set-pref A 1: this run has no stored preferences\n"
                        "error (line 4): tracker found A: this run has no scripted tracker\n"
                        "error (line 5): reader on: this run has no screen reader\n"
                        "error (line 6): expect-vibrations 0: this run counts no vibrations\n"
                        "error (line 7): camera-picture A 0 0 1: this run has no fake camera and "
                        "scripted tracker\n"
                        "error (line 8): expect-torch off: this run has no camera\n"
                        "error (line 9): expect-sound Bell: this run records no sound\n");
}

} // namespace
} // namespace platform

/*
 * Checks which device models are refused the AR screen and what the button does in each case. A
 * plain table tests the model check alone. The scene tests build an app with a given device model,
 * open a small scene holding the button and the objects it switches, and then press through the
 * refusal or the acceptance. The model is fixed when the fixture is constructed, while the scene
 * name is chosen in Open, because a refusal acts differently on the home screen and elsewhere.
 */
#include "ar/ButtonARBehavior.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneManagerClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace artest {
namespace {

TEST(ButtonARBehaviorTest, ModelsBeginningWithARefusedPrefixAreRefused) {
    struct Case {
        const char* model;
        bool refused;
    };
    // Near misses matter here: "iPad4,7" is refused but "iPad4,3" is not, and "iPad2,5" is but
    // "iPad2,4" is not. "iPhone5,10" shares its beginning with "iPhone5,1". Upper and lower case
    // count, so "iphone5,1" passes, and so does an empty model.
    const Case cases[] = {
        {"iPhone5,1", true},  {"iPhone5,10", true}, {"iPad4,7", true},    {"iPod7,1", true},
        {"iPad5,2", true},    {"iPad2,5", true},    {"iPhone8,1", false}, {"iPhone7,3", false},
        {"iPad4,3", false},   {"iPad6,11", false},  {"SM-G991B", false},  {"", false},
        {"iphone5,1", false}, {"iPad2,4", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRefusedARDevice(c.model), c.refused) << c.model;
    }
    // Pins the length of the list, so adding or dropping a prefix fails here even when every row
    // above still passes.
    EXPECT_EQ(ButtonARBehavior::refusedModelPrefixes.size(), 24u);
}

// The home screen's parts the button works with, in a scene named as the test says.
class ButtonARBehaviorSceneTest : public ::testing::Test {
protected:
    // The default model is a refused one. A test for an accepted device has to pass another model
    // up from its own fixture.
    explicit ButtonARBehaviorSceneTest(std::string model = "iPad4,7")
        : app(Device(std::move(model))) {
        app.AddScene("ARScene", [](platform::Scene& scene) { scene.CreateObject("AR"); });
    }
    static platform::DeviceSettings Device(std::string model) {
        platform::DeviceSettings device;
        device.model = std::move(model);
        return device;
    }

    // The pointers below are filled when the scene is built, so they are null until a test has
    // called Open.
    void Open(const std::string& sceneName) {
        app.AddScene(sceneName, [this](platform::Scene& scene) {
            platform::SceneObject& camera = scene.CreateObject("Main Camera");
            camera.Attach<SceneManagerClass>();
            carousel = &scene.CreateObject("MenuManager");
            // Carries the button itself and has two children, the icon and caption, which the
            // tests use to see what AcceptButton switches back on.
            group = &scene.CreateObject("b_goRA");
            scene.CreateObject("Icon", group);
            scene.CreateObject("Caption", group);
            alert = &scene.CreateObject("Alert");
            alert->SetActive(false);
            button = &group->Attach<ButtonARBehavior>();
            button->alertPopup = alert;
            button->mainCamera = camera;
            button->canvasCarrousel = carousel;
            button->b_goRA = group;
        });
        app.ShowScene(sceneName);
        app.RunFrames(1);
    }

    testsupport::AppFixture app;
    ButtonARBehavior* button = nullptr;
    platform::SceneObject* carousel = nullptr;
    platform::SceneObject* group = nullptr;
    platform::SceneObject* alert = nullptr;
};

TEST_F(ButtonARBehaviorSceneTest, ARefusedDeviceGetsTheAlertAndTheCarouselBackAFrameAfterIt) {
    Open("MainUI");
    button->ValidateDeviceModelAREscene();
    app.RunFrames(2);
    // Two frames have passed, enough for the AR screen to have appeared if the refusal had let it
    // load.
    EXPECT_EQ(app.Engine().ActiveSceneName(), "MainUI");
    EXPECT_TRUE(alert->ActiveFlag());
    EXPECT_FALSE(carousel->ActiveFlag());

    // Hidden by hand so that the check below proves AcceptButton shows the children again, and
    // does not merely find them still shown.
    group->Child(0).SetActive(false);
    button->AcceptButton();
    EXPECT_FALSE(alert->ActiveFlag());
    EXPECT_TRUE(group->Child(0).ActiveFlag());
    EXPECT_TRUE(group->Child(1).ActiveFlag());
    EXPECT_FALSE(carousel->ActiveFlag()) << "the carousel comes back a frame later";
    app.RunFrames(1);
    EXPECT_TRUE(carousel->ActiveFlag());
}

// Outside "MainUI" the carousel stays on throughout. The two frames after accepting allow for the
// delayed step that the home screen has.
TEST_F(ButtonARBehaviorSceneTest, ElsewhereARefusalOnlyShowsTheAlert) {
    Open("BilleteMain");
    button->ValidateDeviceModelAREscene();
    EXPECT_TRUE(alert->ActiveFlag());
    EXPECT_TRUE(carousel->ActiveFlag());
    button->AcceptButton();
    app.RunFrames(2);
    EXPECT_FALSE(alert->ActiveFlag());
    EXPECT_EQ(button->currentScene, "BilleteMain");
}

// Exists only to hand over a model that is not refused, as the device cannot be changed once the
// app is built.
class ButtonARBehaviorAcceptedTest : public ButtonARBehaviorSceneTest {
protected:
    ButtonARBehaviorAcceptedTest() : ButtonARBehaviorSceneTest("iPhone8,1") {}
};

TEST_F(ButtonARBehaviorAcceptedTest,
       AnAcceptedDeviceOpensTheARScreenWithTheHomeScreenOnTheHistory) {
    Open("MainUI");
    button->ValidateDeviceModelAREscene();
    app.RunFrames(1);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "ARScene");
    // Just one entry: ShowScene put "MainUI" up without recording anything, and opening the AR
    // screen recorded the scene left.
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"MainUI"}));
}

} // namespace
} // namespace artest

// The header's back button, pressed or through the back key (Escape, the phone's back key): the
// back step on the screens that offer it, the banknote screen's panels closed first, the AR
// screen's opened element put back first, nothing elsewhere.
#include "browse/BackButtonBehaviour.h"

#include "app/ClosablePanel.h"
#include "app/DataValuesBetweenScenes.h"
#include "app/OpenedElementHolder.h"
#include "app/TestTouches.h"
#include "browse/HeaderManager.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/ui/Button.h"
#include "support/AppFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using testing::ElementsAre;

class FakePanel : public platform::Component, public ClosablePanel {
public:
    void ClosePanel() override {
        ++closed;
        Object().SetActive(false);
    }
    int closed = 0;
};

class FakeTouches : public platform::Component, public OpenedElementHolder {
public:
    bool IsElementPanelActive() const override { return panelOpen; }
    void Stop() override {
        ++*stops;
        panelOpen = false;
    }
    bool panelOpen = false;
    // Kept by the test: it outlives the screen.
    int* stops = nullptr;
};

// How the user goes back: the header's button, or the back key with the screen reader off or on.
enum class Way { Button, Key, KeyWithReader };

void PrintTo(Way way, std::ostream* out) {
    *out << (way == Way::Button ? "Button" : way == Way::Key ? "Key" : "KeyWithReader");
}

class BackButtonBehaviourTest : public testing::TestWithParam<Way> {
protected:
    BackButtonBehaviourTest() {
        if (GetParam() == Way::KeyWithReader) {
            platform::InstallScreenReader(true);
        }
        for (const char* name : {"SplashScreen", "ContractScene", "Tutorial", "MainUI",
                                 "BilleteMain", "ARScene", "HelpMain", "AgradecimientostScene"}) {
            fx.AddScene(name, [this, name](platform::Scene& scene) { Build(scene, name); });
        }
    }

    // Each scene: a header with its panels, a back button and, per scene, what the back button
    // looks for.
    void Build(platform::Scene& scene, const std::string& name) {
        platform::SceneObject& header = scene.CreateObject("Header");
        auto& manager = header.Attach<HeaderManager>();
        manager.panelMainMenu = &scene.CreateObject("PanelMainMenu", &header);
        manager.panelHelpMenu = &scene.CreateObject("PanelHelpMenu", &header);
        platform::SceneObject& back = scene.CreateObject("BackButton", &header);
        back.Attach<platform::Button>();
        back.Attach<BackButtonBehaviour>().headerManager = manager;
        if (name == "BilleteMain") {
            scene.CreateObject("ElementoInfo").Attach<FakePanel>();
            scene.CreateObject("BilleteInfo").Attach<FakePanel>();
            scene.CreateObject("b_info").SetActive(false);
        }
        if (name == "ARScene") {
            scene.CreateObject("TouchesElementHandler").Attach<FakeTouches>();
        }
    }

    void Show(const std::string& name, std::vector<std::string> history) {
        fx.ShowScene(name);
        fx.RunFrames(1);
        DataValuesBetweenScenes::instance().stackScenes = std::move(history);
    }
    platform::SceneObject* Find(const char* name) { return fx.Engine().FindActiveObject(name); }
    // Goes back the way of the test, then runs the frame that switches scenes.
    void PressBack() {
        if (GetParam() == Way::Button) {
            platform::SceneObject* back = Find("BackButton");
            ASSERT_TRUE(back);
            back->FindComponent<platform::Button>()->Click();
        } else {
            input.Script().Gesture(platform::ReaderGesture::Back);
        }
        fx.RunFrames(1);
    }
    const std::string& Active() { return fx.Engine().ActiveSceneName(); }
    std::vector<std::string>& History() { return DataValuesBetweenScenes::instance().stackScenes; }

    testsupport::AppFixture fx;
    apptest::TestTouches input{fx.Engine()};
};

TEST_P(BackButtonBehaviourTest, OnTheScreensWithAWayBackItReturnsToTheSceneLeft) {
    for (const char* screen : {"HelpMain", "ContractScene", "AgradecimientostScene"}) {
        Show(screen, {"SplashScreen", "BilleteMain"});
        PressBack();
        EXPECT_EQ(Active(), "BilleteMain") << screen;
        EXPECT_THAT(History(), ElementsAre("SplashScreen")) << screen;
    }
    Show("HelpMain", {});
    PressBack(); // an empty history: nothing happens
    EXPECT_EQ(Active(), "HelpMain");
}

TEST_P(BackButtonBehaviourTest, ElsewhereItDoesNothing) {
    for (const char* screen : {"MainUI", "Tutorial", "SplashScreen"}) {
        Show(screen, {"ContractScene"});
        PressBack();
        EXPECT_EQ(Active(), screen);
        EXPECT_THAT(History(), ElementsAre("ContractScene")) << screen;
    }
}

TEST_P(BackButtonBehaviourTest, OnTheBanknoteScreenTheElementPanelClosesFirstThenTheInformation) {
    Show("BilleteMain", {"SplashScreen", "MainUI"});
    auto* element = Find("ElementoInfo")->FindComponent<FakePanel>();
    auto* information = Find("BilleteInfo")->FindComponent<FakePanel>();
    Find("PanelMainMenu")->SetActive(true);

    PressBack();
    EXPECT_EQ(element->closed, 1);
    EXPECT_EQ(information->closed, 0);
    EXPECT_TRUE(Find("b_info"));
    EXPECT_FALSE(Find("PanelMainMenu"));
    EXPECT_EQ(Active(), "BilleteMain");

    PressBack();
    EXPECT_EQ(information->closed, 1);
    EXPECT_EQ(element->closed, 1);
    EXPECT_EQ(Active(), "BilleteMain");

    PressBack(); // nothing open: back to the carousel without touching the history
    EXPECT_EQ(Active(), "MainUI");
    EXPECT_THAT(History(), ElementsAre("SplashScreen", "MainUI"));
}

TEST_P(BackButtonBehaviourTest, OnTheARScreenAnOpenedElementIsPutBackFirst) {
    Show("ARScene", {"MainUI"});
    platform::Ref<FakeTouches> touches(Find("TouchesElementHandler")->FindComponent<FakeTouches>());
    int stops = 0;
    touches->stops = &stops;
    touches->panelOpen = true;
    PressBack();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Active(), "ARScene");
    // The panel is closed now: the back step leaves the AR screen, stopping nothing.
    PressBack();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Active(), "MainUI");
    EXPECT_FALSE(touches) << "the AR screen and its touch handler are gone";

    Show("ARScene", {"BilleteMain"});
    Find("TouchesElementHandler")->Destroy();
    fx.RunFrames(1);
    PressBack(); // without the touch handler: the back step
    EXPECT_EQ(Active(), "BilleteMain");
}

INSTANTIATE_TEST_SUITE_P(Ways, BackButtonBehaviourTest,
                         testing::Values(Way::Button, Way::Key, Way::KeyWithReader),
                         [](const testing::TestParamInfo<Way>& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

} // namespace

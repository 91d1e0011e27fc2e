// The start-up flow through the app's own screens: terms, start-up, tutorial, home screen.
#include "app/ContractButtonScript.h"
#include "app/DataValuesBetweenScenes.h"
#include "platform/ui/Button.h"
#include "startup/StartupFixture.h"
#include "tutorial/ReadyButtonBehaviour.h"

#include <gtest/gtest.h>

namespace {

using platform::ScriptedAnswer;

class StartupFlowTest : public ::testing::Test {
protected:
    StartupFlowTest() {
        app.UseShippedCatalogue(WriteSave(startuptest::SmallCatalogue(2, 2)));
        app.Web().Answer(startuptest::VersionUrl(), ScriptedAnswer::Ok("true"));
        app.Web().AnswerPrefix(testsupport::AppFixture::ServiceUrl("/"),
                               ScriptedAnswer::NetworkFailure());
    }

    // Launches the app into "SplashScreen"; the home screen is another screen's business, a
    // stand-in is enough here.
    void Launch() {
        app.StartAppScenes();
        app.AddScene("MainUI", [](platform::Scene& scene) { scene.CreateObject("Root"); });
    }

    bool ReachScene(const std::string& name) {
        return app.RunUntil([&] { return app.Engine().ActiveSceneName() == name; }, 20 * 60);
    }
    std::vector<std::string>& History() { return DataValuesBetweenScenes::instance().stackScenes; }
    void Click(platform::Component& onButton) {
        onButton.Object().FindComponent<platform::Button>()->Click();
    }

    testsupport::AppFixture app;
};

TEST_F(StartupFlowTest, FirstStartGoesThroughTheTermsToTheTutorial) {
    Launch();
    ASSERT_TRUE(ReachScene("ContractScene"));
    app.RunFrames(1);
    Click(*app.Engine().FindComponentInScene<ContractButtonScript>());
    ASSERT_TRUE(ReachScene("SplashScreen"));
    ASSERT_TRUE(ReachScene("Tutorial"));
    EXPECT_EQ(History(),
              (std::vector<std::string>{"SplashScreen", "ContractScene", "SplashScreen"}));
    EXPECT_EQ(app.Prefs().GetInt("AcceptContract"), 1);
    EXPECT_EQ(app.Prefs().GetInt("actualizado"), 1);
    EXPECT_TRUE(app.StoreExists());

    app.RunFrames(2);
    app.Engine().FindComponentInScene<ReadyButtonBehaviour>(true)->onClickButton();
    platform::SceneObject* decline = app.Engine().FindActiveObject("BotonNo");
    ASSERT_NE(decline, nullptr);
    decline->FindComponent<platform::Button>()->Click();
    ASSERT_TRUE(ReachScene("MainUI"));
    EXPECT_EQ(History().back(), "Tutorial");
    EXPECT_EQ(app.Prefs().GetInt("TutorialSeen"), 1);
}

TEST_F(StartupFlowTest, LaterStartGoesStraightToTheCarousel) {
    app.Prefs().SetInt("AcceptContract", 1);
    app.Prefs().SetInt("TutorialSeen", 1);
    Launch();
    ASSERT_TRUE(ReachScene("MainUI"));
    EXPECT_EQ(History(), (std::vector<std::string>{"SplashScreen"}));
}

} // namespace

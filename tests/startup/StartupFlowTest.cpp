// The start-up flow through the app's own screens: terms, start-up, tutorial, home screen.
#include "app/ContractButtonScript.h"
#include "app/DataValuesBetweenScenes.h"
#include "catalogue/DataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "startup/PlayAnimation.h"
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

// The backdrop is decoded while the first frames show its mean colour, and shown from the
// animation's second step on, whatever the decode's speed.
TEST_F(StartupFlowTest, LaterStartShowsTheBackdropsColourUntilItsSecondStep) {
    app.Prefs().SetInt("AcceptContract", 1);
    app.Prefs().SetInt("TutorialSeen", 1);
    Launch();
    app.RunFrames(1);
    auto* animation = app.Engine().FindComponentInScene<PlayAnimation>();
    platform::SceneObject* object = app.Engine().FindActiveObject("BackgroundBuild");
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(object, nullptr);
    const platform::Image& backdrop = *object->FindComponent<platform::Image>();
    const platform::Color standIn = backdrop.color;
    ASSERT_EQ(animation->currentFrameIndex, 1);
    while (animation->currentFrameIndex == 1) {
        EXPECT_FALSE(backdrop.sprite) << "shown before the animation's second step";
        app.RunFrames(1);
    }
    ASSERT_TRUE(backdrop.sprite);
    const platform::Texture& picture = *backdrop.sprite.texture;
    EXPECT_EQ(picture.name, "Frames/Splash/Background");
    EXPECT_EQ(backdrop.color.r, 1.0f) << "the picture is drawn as it is";
    EXPECT_LT(backdrop.color.a, standIn.a) << "the fade goes on";

    // The stand-in is the picture's mean, so the change to the picture is hardly seen.
    double sums[3] = {0, 0, 0};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            sums[c] += picture.pixels[i + c];
        }
    }
    const double count = static_cast<double>(picture.pixels.size() / 4);
    const float standInBytes[3] = {standIn.r * 255, standIn.g * 255, standIn.b * 255};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(sums[c] / count, standInBytes[c], 2.0) << "channel " << c;
    }
}

// A bill newer than anything stored, as the service sends it.
const char* newerBill =
    R"([{"idBill":7,"nameBill":"Billete de 2000 pesos","denomination":2000,)"
    R"("releaseDate":"2026-01-01","family":"G","urlImgFront":"20G_Anverso.jpg",)"
    R"("urlImgBack":"20G_Reverso.jpg","urlImgUv":"20G_Reverso_UV.jpg","width":780,)"
    R"("height":423,"isActive":true,"isLocal":true,"updateDate":"1800000000000"}])";

bool StoreHasBill(testsupport::AppFixture& app, int id) {
    for (const auto& bill : app.ReadStoredSave().bills) {
        if (bill->idBill == id) {
            return true;
        }
    }
    return false;
}

// A slow service: the start-up screen is left (every picture reported) before the new-data
// answer, a second later, and before the changes it leads to; both still arrive and are stored,
// and the client goes once its work has ended.
TEST_F(StartupFlowTest, AnUpdateAnsweredAfterTheScreenIsLeftIsStored) {
    app.Prefs().SetInt("AcceptContract", 1);
    app.Prefs().SetInt("TutorialSeen", 1);
    app.Prefs().SetInt("actualizado", 1);
    app.WriteStore(WriteSave(startuptest::SmallCatalogue(1, 0, "1750000000000")));
    app.Web().AnswerPrefix(testsupport::AppFixture::ServiceUrl("/areNewData/"),
                           ScriptedAnswer::Ok("true").After(60));
    app.Web().AnswerPrefix(
        testsupport::AppFixture::ServiceUrl("/getBillsByUpdateDateGreaterThanEqual/"),
        ScriptedAnswer::Ok(newerBill).After(60));
    Launch();
    ASSERT_TRUE(ReachScene("MainUI"));
    ASSERT_FALSE(StoreHasBill(app, 7)) << "the answers came before the screen was left";

    ASSERT_TRUE(app.RunUntil([&] { return StoreHasBill(app, 7); }, 5 * 60));
    EXPECT_TRUE(StoreHasBill(app, 1));
    // The next visit to the home screen shows it.
    ASSERT_NE(DataManager::instance().Data, nullptr);
    EXPECT_EQ(DataManager::instance().Data->bills.size(), 2u);
    app.RunFrames(2);
    EXPECT_EQ(app.Engine().FindActiveObject("ImagesDownloader"), nullptr);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "MainUI");
    EXPECT_TRUE(app.App().Errors().empty()) << app.App().Errors().front();
}

// With a service that never answers, a first start still goes on within the start-up screen's
// wait and leaves the question pending, not the user.
TEST_F(StartupFlowTest, AServiceThatNeverAnswersDoesNotHoldTheFirstStart) {
    app.Prefs().SetInt("AcceptContract", 1);
    app.Prefs().SetInt("TutorialSeen", 1);
    app.Web().AnswerPrefix(testsupport::AppFixture::ServiceUrl("/"), ScriptedAnswer::Never());
    app.Web().Answer(startuptest::VersionUrl(), ScriptedAnswer::Never());
    Launch();
    ASSERT_TRUE(app.RunUntil([&] { return app.Engine().ActiveSceneName() == "MainUI"; }, 12 * 60));
}

} // namespace

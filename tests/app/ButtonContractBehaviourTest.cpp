/*
 * Checks two menu buttons that open the terms and the thanks screen. Both add the scene being left
 * to the shared history, but only the terms button clears viewContract. Pressing the thanks button
 * while its own screen is showing must leave the history alone.
 */
#include "app/ButtonContractBehaviour.h"

#include "app/ButtonAgradecimientos.h"
#include "app/DataValuesBetweenScenes.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

class MenuButtonsTest : public ::testing::Test {
protected:
    MenuButtonsTest() {
        for (const char* name : {"MainUI", "ContractScene", "AgradecimientostScene"}) {
            app.AddScene(name, [](platform::Scene& scene) {
                platform::SceneObject& root = scene.CreateObject("Root");
                // Each scene gets both buttons, so either can be pressed on whichever screen a
                // test shows.
                root.Attach<ButtonContractBehaviour>();
                root.Attach<ButtonAgradecimientos>();
            });
        }
        app.ShowScene("MainUI");
    }

    template <class T> T& Button() { return *app.Engine().FindComponentInScene<T>(); }
    std::vector<std::string>& History() { return DataValuesBetweenScenes::instance().stackScenes; }

    testsupport::AppFixture app;
};

TEST_F(MenuButtonsTest, TermsButtonOpensTheTermsForReview) {
    Button<ButtonContractBehaviour>().OnClickButtonBehaviour();
    app.RunFrames(1);
    // With an accepted answer stored, this cleared flag makes the terms screen open in its review
    // mode.
    EXPECT_FALSE(DataValuesBetweenScenes::instance().viewContract);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "ContractScene");
    EXPECT_EQ(History(), (std::vector<std::string>{"MainUI"}));
}

TEST_F(MenuButtonsTest, ThanksButtonOpensTheThanksScreen) {
    Button<ButtonAgradecimientos>().OnClickButtonBehaviour();
    app.RunFrames(1);
    EXPECT_TRUE(DataValuesBetweenScenes::instance().viewContract);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "AgradecimientostScene");
    EXPECT_EQ(History(), (std::vector<std::string>{"MainUI"}));
}

TEST_F(MenuButtonsTest, ThanksButtonOnTheThanksScreenChangesNothing) {
    // Showing the scene directly adds nothing to the history, so an entry found below could only
    // come from the press.
    app.ShowScene("AgradecimientostScene");
    Button<ButtonAgradecimientos>().OnClickButtonBehaviour();
    app.RunFrames(1);
    EXPECT_TRUE(History().empty());
}

} // namespace

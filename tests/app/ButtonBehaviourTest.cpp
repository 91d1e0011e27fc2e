/*
 * Checks the two answers to the tutorial question. Each one stores its own value under
 * "TutorialSeen", opens "MainUI" and leaves the tutorial in the scene history. The fixture can
 * leave out the navigation component, in which case an error is logged but the scene change must
 * still happen.
 */
#include "app/ButtonBehaviour.h"

#include "app/DataValuesBetweenScenes.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

class ButtonBehaviourTest : public ::testing::Test {
protected:
    void Open(bool withNavigation) {
        app.AddScene("Tutorial", [this, withNavigation](platform::Scene& scene) {
            platform::SceneObject& root = scene.CreateObject("Question");
            auto& answers = root.Attach<ButtonBehaviour>();
            if (withNavigation) {
                // Without this the reference stays unset, which the last case needs.
                answers.sceneManagerClass = root.Attach<SceneManagerClass>();
            }
            behaviour = answers;
        });
        app.AddScene("MainUI", [](platform::Scene& scene) { scene.CreateObject("Root"); });
        app.ShowScene("Tutorial");
    }

    testsupport::AppFixture app;
    platform::Ref<ButtonBehaviour> behaviour;
};

struct AnswerCase {
    bool accept;
    int tutorialSeen;
    bool withNavigation;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << (c.accept ? "accept" : "decline") << (c.withNavigation ? "" : " without navigation");
}

class ButtonBehaviourAnswers : public ButtonBehaviourTest,
                               public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ButtonBehaviourAnswers, StoresTheAnswerThenOpensTheCarousel) {
    Open(GetParam().withNavigation);
    // Neither answer stores 9, so reading 0 or 1 afterwards proves that the click wrote it.
    app.Prefs().SetInt("TutorialSeen", 9);
    if (GetParam().accept) {
        behaviour->acceptButton();
    } else {
        behaviour->declineButton();
    }
    // The scene change is requested by the click, so a frame runs before the active scene is read.
    app.RunFrames(1);
    EXPECT_EQ(app.Prefs().GetInt("TutorialSeen"), GetParam().tutorialSeen);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "MainUI");
    // The history holds the scene that was left, not the one opened.
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"Tutorial"}));
    EXPECT_EQ(app.App().HasErrorContaining("sceneManagerClass not set"),
              !GetParam().withNavigation);
}

// Accepting stores 0, so that the tutorial counts as not seen; declining stores 1.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonBehaviourAnswers,
                         ::testing::Values(AnswerCase{true, 0, true}, AnswerCase{false, 1, true},
                                           AnswerCase{false, 1, false}));

} // namespace

/*
 * Follows the end of the tutorial: the ready button opens a closing question, and its answer is
 * stored in the preferences before the app moves to MainUI. Touch tests get there through
 * FinishTutorial and reply through Answer. The reader tests page with the reader instead, then
 * check that the open question keeps focus inside itself and that the page behind it no longer
 * turns.
 */
#include "tutorial/ReadyButtonBehaviour.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialFixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

class ReadyButtonBehaviourTest : public ::testing::Test {
protected:
    // Pages to the last page the way the user does, then presses the ready button.
    void FinishTutorial() {
        app.Open();
        // Three swipes lead from page 0 to page 3, where the button is active. Each needs Settle,
        // because a swipe during the animation is ignored.
        for (int i = 0; i < 3; ++i) {
            app.Swipe({400, 1000}, {100, 1000});
            app.Settle();
        }
        app.Info().buttonReady->FindComponent<platform::Button>()->Click();
    }
    platform::SceneObject& Question() {
        return *app.Engine().FindComponentInScene<ReadyButtonBehaviour>(true)->opaqueFilter;
    }
    void Answer(const char* button) {
        Question().FindChild(button)->FindComponent<platform::Button>()->Click();
        // Gives the app a frame to act on the click before the caller looks at the active scene.
        app.RunFrames(1);
    }

    tutorialtest::TutorialFixture app;
};

TEST_F(ReadyButtonBehaviourTest, ShowsTheClosingQuestion) {
    FinishTutorial();
    EXPECT_TRUE(Question().IsActiveInTree());
    EXPECT_EQ(app.Engine().ActiveSceneName(), "Tutorial");
}

TEST_F(ReadyButtonBehaviourTest, ReaderBoundariesNoLongerPage) {
    auto reader = platform::InstallScreenReader(true);
    app.Open();
    for (int i = 0; i < 3; ++i) {
        // With the reader on, touch swipes do not page, so each step starts at the description and
        // moves past the end.
        reader->SetFocus(app.Pager().textDescription.Get());
        reader->Next();
        app.Settle();
    }
    ASSERT_EQ(app.Pager().CurrentIndex(), 3);
    app.Info().buttonReady->FindComponent<platform::Button>()->Click();
    EXPECT_TRUE(Question().IsActiveInTree());
    // The question is read first.
    EXPECT_TRUE(reader->FocusedObject()->IsDescendantOf(Question()));
    // Before the question opened, Previous from this object turned back a page; now the index must
    // remain 3.
    reader->SetFocus(app.Engine().FindActiveObject("Leyenda"));
    reader->Previous();
    app.Settle();
    EXPECT_EQ(app.Pager().CurrentIndex(), 3);
}

TEST_F(ReadyButtonBehaviourTest, TheQuestionKeepsTheReadersFocusToItself) {
    auto reader = platform::InstallScreenReader(true);
    app.Open();
    for (int i = 0; i < 3; ++i) {
        reader->SetFocus(app.Pager().textDescription.Get());
        reader->Next();
        app.Settle();
    }
    app.Info().buttonReady->FindComponent<platform::Button>()->Click();
    ASSERT_TRUE(reader->FocusedObject()->IsDescendantOf(Question()));
    // Whichever way the user swipes, the tutorial's page behind the question is not on the way.
    std::vector<std::string> reached;
    for (int i = 0; i < 5; ++i) {
        reader->Next();
        reached.push_back(reader->FocusedObject()->Name());
        EXPECT_TRUE(reader->FocusedObject()->IsDescendantOf(Question())) << reached.back();
    }
    for (int i = 0; i < 5; ++i) {
        reader->Previous();
        EXPECT_TRUE(reader->FocusedObject()->IsDescendantOf(Question()))
            << reader->FocusedObject()->Name();
    }
    // The first step leads from the object focused on opening to BotonSi, and the fifth ends on
    // BotonNo.
    EXPECT_EQ(reached.front(), "BotonSi");
    EXPECT_EQ(reached.back(), "BotonNo");
}

// An answer button and the TutorialSeen value it must leave in the preferences.
struct AnswerCase {
    const char* button;
    int tutorialSeen;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.button;
}

class ClosingQuestion : public ReadyButtonBehaviourTest,
                        public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ClosingQuestion, StoresTheAnswerAndOpensTheCarousel) {
    // Starts from 5, which neither answer stores, so a result of 0 proves a write and cannot be a
    // default or leftover value.
    app.Prefs().SetInt("TutorialSeen", 5);
    FinishTutorial();
    Answer(GetParam().button);
    EXPECT_EQ(app.Prefs().GetInt("TutorialSeen"), GetParam().tutorialSeen);
    EXPECT_EQ(app.Engine().ActiveSceneName(), "MainUI");
    // The scene being left has to be on the stack, exactly once and with nothing else.
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"Tutorial"}));
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingQuestion,
                         ::testing::Values(AnswerCase{"BotonSi", 0}, AnswerCase{"BotonNo", 1}));

} // namespace

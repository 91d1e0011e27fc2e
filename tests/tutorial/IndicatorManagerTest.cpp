/*
 * Exercises paging through the tutorial, by touch swipes and by a screen reader stepping past the
 * ends of the page. Each test opens the real tutorial scene, sends input through the fixture and
 * reads back the pager's index, the fills of the indicator circles and the ready button. Input
 * during a page animation is dropped, so tests call Settle between pages unless that is the very
 * thing they check. The reader tests install the reader before the scene opens.
 */
#include "tutorial/IndicatorManager.h"

#include "platform/core/Services.h"
#include "platform/reader/RecordingVoice.h"
#include "platform/reader/StandardScreenReader.h"
#include "platform/ui/UiRect.h"
#include "tutorial/TutorialFixture.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::Vec2;

class IndicatorManagerTest : public ::testing::Test {
protected:
    platform::SceneObject& Row() { return app.Pager().Object(); }
    // Local x of the fill inside a circle: 0 lines it up with the circle, and -15 or 15 puts it
    // one full circle width to the side.
    float FillX(int circle) { return Row().Child(circle).Child(0).LocalPosition().x; }

    tutorialtest::TutorialFixture app;
};

TEST_F(IndicatorManagerTest, BuildsACentredRowOfCirclesFromTheTemplate) {
    app.Open();
    ASSERT_EQ(Row().ChildCount(), 4u);
    // Four circles 30 apart and centred on 0: x = (i - 1.5) * 30, so the first is at -45 and the
    // last at 45.
    const float expectedX[] = {-45, -15, 15, 45};
    for (int i = 0; i < 4; ++i) {
        platform::SceneObject& circle = Row().Child(i);
        EXPECT_FLOAT_EQ(circle.LocalPosition().x, expectedX[i]) << i;
        EXPECT_FLOAT_EQ(platform::EnsureUiRect(circle).Width(), 15.0f);
        EXPECT_FLOAT_EQ(platform::EnsureUiRect(circle.Child(0)).Height(), 15.0f);
        EXPECT_EQ(circle.Child(0).FindComponent<platform::Image>()->color, app.Pager().colors[i]);
        EXPECT_FLOAT_EQ(FillX(i), i == 0 ? 0.0f : -15.0f) << i;
    }
    // The template must leave the row once the copies exist, or it would count as a fifth child.
    platform::SceneObject& mask = *app.Pager().circleMask;
    EXPECT_EQ(mask.Parent(), nullptr);
    EXPECT_FALSE(mask.ActiveFlag());
}

// A swipe made on startPage and the page expected after it; what also supplies the test's name.
struct SwipeCase {
    const char* what;
    int startPage;
    Vec2 from;
    Vec2 to;
    int page;
};

// Printed by its what, so that the test's name reads as words rather than raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* out) {
    *out << c.what;
}

class IndicatorManagerSwipe : public IndicatorManagerTest,
                              public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(IndicatorManagerSwipe, PagesOnlyForSwipesFromTheLeftHalf) {
    app.Open();
    for (int i = 0; i < GetParam().startPage; ++i) {
        app.Pager().Next();
        // The test calls Next directly, so it copies the index to the selector itself before the
        // animation runs on.
        app.Selector().currentIndex = app.Pager().CurrentIndex();
        app.Settle();
    }
    app.Swipe(GetParam().from, GetParam().to);
    EXPECT_EQ(app.Pager().CurrentIndex(), GetParam().page);
    EXPECT_EQ(app.Selector().currentIndex, GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IndicatorManagerSwipe,
    ::testing::Values(SwipeCase{"leftward advances", 0, {400, 1000}, {100, 1000}, 1},
                      SwipeCase{"rightward goes back", 2, {100, 1000}, {400, 1000}, 1},
                      SwipeCase{"from the right half", 0, {700, 1000}, {100, 1000}, 0},
                      SwipeCase{"one pixel", 0, {400, 1000}, {399, 1000}, 0},
                      SwipeCase{"one and a half pixels", 0, {400, 1000}, {398.5f, 1000}, 1},
                      SwipeCase{"vertical", 1, {300, 1200}, {300, 600}, 1},
                      SwipeCase{"before the first page", 0, {100, 1000}, {400, 1000}, 0},
                      SwipeCase{"past the last page", 3, {400, 1000}, {100, 1000}, 3}),
    [](const auto& info) {
        // GoogleTest allows no spaces in parameterised test names, so "one pixel" becomes
        // "onepixel". Names must stay unique after this.
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(IndicatorManagerTest, SwipesDuringAnAnimationAreIgnored) {
    app.Open();
    app.Swipe({400, 1000}, {100, 1000});
    // Sent while the first swipe's animation is still running, so the index stays at 1.
    app.Swipe({400, 1000}, {100, 1000});
    EXPECT_EQ(app.Pager().CurrentIndex(), 1);
    app.Settle();
    app.Swipe({400, 1000}, {100, 1000});
    EXPECT_EQ(app.Pager().CurrentIndex(), 2);
}

TEST_F(IndicatorManagerTest, CirclesFollowThePage) {
    app.Open();
    app.Swipe({400, 1000}, {100, 1000});
    app.Settle();
    // Going forward, the old fill leaves to the right (0 to 15) as the new one enters from the
    // left (-15 to 0). Going back runs both in reverse.
    EXPECT_FLOAT_EQ(FillX(0), 15.0f);
    EXPECT_FLOAT_EQ(FillX(1), 0.0f);
    app.Swipe({100, 1000}, {400, 1000});
    app.Settle();
    EXPECT_FLOAT_EQ(FillX(0), 0.0f);
    EXPECT_FLOAT_EQ(FillX(1), -15.0f);
}

TEST_F(IndicatorManagerTest, LastPageShowsTheReadyButtonAndBackHidesIt) {
    app.Open();
    platform::SceneObject& ready = *app.Info().buttonReady;
    for (int page = 1; page <= 2; ++page) {
        app.Swipe({400, 1000}, {100, 1000});
        app.Settle();
        EXPECT_FALSE(ready.ActiveFlag()) << page;
    }
    app.Swipe({400, 1000}, {100, 1000});
    EXPECT_TRUE(ready.ActiveFlag());
    // The button becomes active at once but fully transparent, and fades in with the page
    // animation. Going back hides it without waiting for the animation.
    EXPECT_FLOAT_EQ(ready.FindComponent<platform::Image>()->color.a, 0.0f);
    app.Settle();
    EXPECT_GT(ready.FindComponent<platform::Image>()->color.a, 0.9f);
    EXPECT_EQ(app.Title(), "Visita");
    app.Swipe({100, 1000}, {400, 1000});
    EXPECT_FALSE(ready.ActiveFlag());
}

class IndicatorManagerReader : public IndicatorManagerTest {
protected:
    // The base class has set up the app by now, and no scene is open yet, so the tutorial starts
    // with the reader already in place.
    IndicatorManagerReader() : reader(platform::InstallScreenReader(true)) {}

    platform::RecordingVoice& Voice() {
        // Casting to a reference throws std::bad_cast if the speech service is not the recording
        // one, so a wrong setup cannot go unnoticed.
        return dynamic_cast<platform::RecordingVoice&>(platform::Services::Get<platform::Speech>());
    }

    std::shared_ptr<platform::StandardScreenReader> reader;
};

TEST_F(IndicatorManagerReader, TouchSwipesAreIgnored) {
    app.Open();
    app.Swipe({400, 1000}, {100, 1000});
    EXPECT_EQ(app.Pager().CurrentIndex(), 0);
}

TEST_F(IndicatorManagerReader, SwipingPastTheEndsPagesAndFocusesTheDescription) {
    app.Open();
    platform::SceneObject& description = *app.Pager().textDescription;
    // The description ends the reading order, so Next from here runs off the end and turns the
    // page.
    reader->SetFocus(&description);
    const int stopsBefore = Voice().StopCount();
    reader->Next();
    EXPECT_EQ(app.Pager().CurrentIndex(), 1);
    // Turning the page has to cut off the speech in progress, before the new description is
    // focused and read.
    EXPECT_GT(Voice().StopCount(), stopsBefore);
    app.Settle();
    EXPECT_EQ(reader->FocusedObject(), &description);
    EXPECT_EQ(Voice().Spoken().back(),
              "Los detalles y elementos artísticos que conforman tus billetes");
    reader->Next();
    app.Settle();
    EXPECT_EQ(app.Pager().CurrentIndex(), 2);
    // At rest the left end pages back; while the page animates it does not.
    reader->SetFocus(app.Engine().FindActiveObject("Leyenda"));
    reader->Previous();
    // The first call went from page 2 to 1; this one falls into that animation and must not reach
    // 0.
    reader->Previous();
    EXPECT_EQ(app.Pager().CurrentIndex(), 1);
}

TEST_F(IndicatorManagerReader, LeavingTheScreenClearsItsHandlers) {
    app.Open();
    app.ShowScene("MainUI");
    // The tutorial scene is gone here, so a handler the pager had left on the reader could still
    // be called by these steps.
    reader->Next();
    reader->Previous();
    EXPECT_TRUE(app.App().Errors().empty());
}

} // namespace

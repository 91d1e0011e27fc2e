/*
 * Follows the start-up animation step by step and checks which display, frame and progress text it
 * shows and which scene it opens next. Part 1 plays first; a finished load then goes to part 3, an
 * unfinished one to part 2 with the figure, and part 3 repeats until the load allows leaving. The
 * cases steer this by writing Loading's percentage and isPaused directly, which works because the
 * version question is never answered and no reports interfere. Start() must come before those
 * writes, since it builds the scene that holds Loading.
 */
#include "startup/PlayAnimation.h"

#include "app/DataValuesBetweenScenes.h"
#include "startup/StartupFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using platform::ScriptedAnswer;

// 30 steps a second at 60 frames a second: a step every second frame.
constexpr int framesPerStep = 2;

class PlayAnimationTest : public ::testing::Test {
protected:
    // The animation stays switched on here, so PlayAnimation decides when Loading is enabled.
    PlayAnimationTest() { app.Web().Answer(startuptest::VersionUrl(), ScriptedAnswer::Never()); }

    void Steps(int count) { app.RunFrames(count * framesPerStep); }
    // Parts are numbered from 1 as in the scene, while the vector starts at 0.
    platform::SceneObject& Display(int part) { return *app.displays[part - 1]; }
    // The frame the running display shows.
    std::string Shown() { return app.Animation()->image->sprite.name; }
    Loading& loading() { return app.TheLoading(); }

    startuptest::StartupFixture app;
};

struct GateCase {
    int acceptContract;
    // False is the state printed as "under review" and sends the user to the terms even after
    // acceptance.
    bool viewContract;
    bool passes;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const GateCase& c, std::ostream* out) {
    *out << "AcceptContract " << c.acceptContract << (c.viewContract ? "" : " under review");
}

class PlayAnimationGate : public PlayAnimationTest,
                          public ::testing::WithParamInterface<GateCase> {};

TEST_P(PlayAnimationGate, SendsToTheTermsUnlessAcceptedAndNotUnderReview) {
    DataValuesBetweenScenes::instance().viewContract = GetParam().viewContract;
    app.Prefs().SetInt("AcceptContract", GetParam().acceptContract);
    EXPECT_EQ(PlayAnimation::Plays(), GetParam().passes);
    // Opens the scene directly because Start() would overwrite AcceptContract, and could not store
    // the 2 that one case needs.
    app.ShowScene("SplashScreen");
    // Loading, once enabled, starts in the following frame.
    app.RunFrames(2);
    EXPECT_TRUE(app.Device().keepScreenAwake);
    if (GetParam().passes) {
        EXPECT_EQ(app.SceneName(), "SplashScreen");
        EXPECT_TRUE(loading().Enabled());
        EXPECT_TRUE(app.WebAsked("/isCompatibleVersion"));
        return;
    }
    EXPECT_EQ(app.SceneName(), "ContractScene");
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"SplashScreen"}));
    // When the terms are due, Loading is never enabled, so not even the version question goes out.
    EXPECT_TRUE(app.Web().RequestedUrls().empty());
}

// Only an acceptance of exactly 1 together with viewContract true passes; 2 counts as not
// accepted.
INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimationGate,
                         ::testing::Values(GateCase{0, true, false}, GateCase{2, true, false},
                                           GateCase{1, false, false}, GateCase{1, true, true}));

TEST_F(PlayAnimationTest, FinishedLoadingGoesFromPartOneToPartThree) {
    app.Start();
    EXPECT_EQ(Shown(), "p1_0");
    loading().percentage = 100;
    // Part 1 has three frames, so the third step leaves it; with the load finished, part 2 is
    // skipped.
    Steps(3);
    // Stage 3 plays in the stage-1 display, without the progress figure.
    EXPECT_EQ(Shown(), "p3_0");
    EXPECT_TRUE(Display(1).ActiveFlag());
    EXPECT_FALSE(Display(2).ActiveFlag());
    EXPECT_FALSE(app.progress->Object().ActiveFlag());
    Steps(3);
    EXPECT_EQ(app.SceneName(), "Tutorial");
    EXPECT_EQ(DataValuesBetweenScenes::instance().stackScenes,
              (std::vector<std::string>{"SplashScreen"}));
}

TEST_F(PlayAnimationTest, UnfinishedLoadingPlaysPartTwoWithTheFigure) {
    app.Start();
    Steps(3);
    EXPECT_FALSE(Display(1).ActiveFlag());
    EXPECT_TRUE(Display(2).ActiveFlag());
    EXPECT_TRUE(app.progress->Object().ActiveFlag());
    // At 0 the text is a word; a number appears only once there is progress, as the 40 below
    // shows.
    EXPECT_EQ(app.progress->text, "Actualizando");
    EXPECT_EQ(Shown(), "p2_0");
    loading().percentage = 40;
    Steps(1);
    EXPECT_EQ(Shown(), "p2_1");
    EXPECT_EQ(app.progress->text, "40%");
    // With the step before, this makes the 25 frames of part 2.
    Steps(24);
    // Still loading: stage 3 repeats in its own display.
    EXPECT_FALSE(Display(2).ActiveFlag());
    EXPECT_TRUE(Display(3).ActiveFlag());
    // Three more rounds of the three-frame part 3. The scene changes only when a round ends with
    // the load finished, hence the three steps after the figure is set to 100.
    Steps(9);
    EXPECT_EQ(app.SceneName(), "SplashScreen");
    loading().percentage = 100;
    Steps(3);
    EXPECT_EQ(app.SceneName(), "Tutorial");
}

TEST_F(PlayAnimationTest, FinishedDuringPartTwoLeavesAtItsEnd) {
    app.Start();
    Steps(3);
    loading().percentage = 100;
    // All 25 steps are needed although the load is done at the start: part 2 plays out, and then
    // the scene changes without part 3.
    Steps(25);
    EXPECT_EQ(app.SceneName(), "Tutorial");
}

struct WaitCase {
    int percentage;
    bool paused;
    bool leaves;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.percentage << " percent" << (c.paused ? " paused" : "");
}

class PlayAnimationWaits : public PlayAnimationTest,
                           public ::testing::WithParamInterface<WaitCase> {};

TEST_P(PlayAnimationWaits, GoesOnWhenDoneAndNotPausedOrWhenGivenUp) {
    app.Start();
    loading().percentage = GetParam().percentage;
    loading().isPaused = GetParam().paused;
    // Part 1, part 2 and four rounds of part 3 make 40 steps, or 80 frames. That is far short of
    // Loading's own countdown, so the figure set above is still in place.
    Steps(3 + 25 + 3 * 4);
    EXPECT_EQ(app.SceneName(), GetParam().leaves ? "Tutorial" : "SplashScreen");
}

// A pause holds back a finished load but not one given up with -1, and 99 does not pass for
// finished.
INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimationWaits,
                         ::testing::Values(WaitCase{100, false, true}, WaitCase{100, true, false},
                                           WaitCase{99, false, false}, WaitCase{-1, true, true},
                                           WaitCase{0, false, false}));

struct NextCase {
    int tutorialSeen;
    const char* scene;
};

// Printed in words, so that the test's name does not carry raw bytes.
void PrintTo(const NextCase& c, std::ostream* out) {
    *out << "TutorialSeen " << c.tutorialSeen;
}

class PlayAnimationNext : public PlayAnimationTest,
                          public ::testing::WithParamInterface<NextCase> {};

TEST_P(PlayAnimationNext, OpensTutorialOrCarouselByTheStoredAnswer) {
    app.Prefs().SetInt("TutorialSeen", GetParam().tutorialSeen);
    app.Start();
    // Called directly to test the choice of scene without playing the animation; the change is
    // looked at one frame later.
    app.Animation()->LoadMain();
    app.RunFrames(1);
    EXPECT_EQ(app.SceneName(), GetParam().scene);
}

// Only 1 opens MainUI; another value such as 7 is treated like 0.
INSTANTIATE_TEST_SUITE_P(Cases, PlayAnimationNext,
                         ::testing::Values(NextCase{0, "Tutorial"}, NextCase{1, "MainUI"},
                                           NextCase{7, "Tutorial"}));

TEST_F(PlayAnimationTest, BackgroundFadesByHalfTheFrameTimePerStep) {
    app.Start();
    Steps(10);
    // Start() already performs the first step, so ten more make eleven. At 60 frames a second that
    // leaves 1 - 11 x 0.5 / 60, about 0.908.
    const float expected = 1.0f - 11 * 0.5f * testsupport::TestApp::kFrameTime;
    EXPECT_NEAR(app.background->color.a, expected, 1e-4f);
}

TEST(PlayAnimationGlide, FigureGlidesRightDuringPartTwoAndStops) {
    constexpr int part2 = 30;
    startuptest::StartupFixture app({3, part2, 3});
    app.Web().Answer(startuptest::VersionUrl(), ScriptedAnswer::Never());
    app.Start();
    const float start = app.progress->Object().WorldPosition().x;
    // Stage 2 starts with the fourth step; the figure is placed, then moved for the next step.
    app.RunFrames((3 + 4) * framesPerStep);
    const float early = app.progress->Object().WorldPosition().x;
    app.RunFrames((part2 - 4) * framesPerStep);
    const float late = app.progress->Object().WorldPosition().x;
    // n = 30 - 22 = 8: frame time x 150 x sin(k pi / 7) for the steps k = 1 .. 7.
    float glide = 0.0f;
    // The sines from k = 1 to 7 add up to about 4.38, the last being 0. Times 150 / 60 this is a
    // glide of about 10.95, well short of the goal 150 to the right.
    for (int k = 1; k < 8; ++k) {
        glide += testsupport::TestApp::kFrameTime * 150.0f * std::sin(k * 3.14159265f / 7.0f);
    }
    EXPECT_GT(early, start);
    EXPECT_LT(early, late);
    EXPECT_NEAR(late - start, glide, 1e-3f);
    EXPECT_LE(late, app.Animation()->goalTextPosition.x);
    EXPECT_FLOAT_EQ(app.Animation()->goalTextPosition.x, start + 150.0f);
}

TEST_F(PlayAnimationTest, MissingDisplayIsReportedNotFatal) {
    app.Start();
    // Takes the display away in mid-animation: the next steps must log an error and stay in the
    // scene, not dereference the null.
    app.Animation()->image = nullptr;
    Steps(2);
    EXPECT_TRUE(app.App().HasErrorContaining("PlayAnimation: image not set"));
    EXPECT_EQ(app.SceneName(), "SplashScreen");
}

} // namespace

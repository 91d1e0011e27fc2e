/*
 * Checks the cubic ease-out curve on its own, then tweens that run on an owner component and hand
 * eased values to a callback frame by frame. The fixture's Start ties both callbacks to shared
 * state: each step is appended to steps and each finish counted in ends. A test starts a tween,
 * runs whole frames of the app and then reads what was collected.
 */
#include "platform/anim/Tween.h"

#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

TEST(EaseOutCubicTest, ValuesAtChosenTimes) {
    struct Case {
        float t;
        float expected;
    };
    // The curve is 1 - (1 - t)^3: at 0.25 that is 1 - 0.421875 = 0.578125. Times outside 0 to 1
    // are held to the ends, so -1 gives 0 and 2 gives 1.
    const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.578125f}, {0.5f, 0.875f}, {0.75f, 0.984375f},
                          {1.0f, 1.0f}, {-1.0f, 0.0f},      {2.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(EaseOutCubic(c.t), c.expected) << "t = " << c.t;
    }
    // The longer form blends between two values: 2 + (6 - 2) * 0.875 = 5.5.
    EXPECT_FLOAT_EQ(EaseOutCubic(2.0f, 6.0f, 0.5f), 5.5f);
}

// Frames of an eighth of a second, exact in binary.
class TweenTest : public ::testing::Test {
protected:
    struct Owner : Component {};

    testsupport::TestApp app{0.125f};
    SceneObject& object = app.Engine().CreateObject("carousel");
    Owner& owner = object.Attach<Owner>();
    std::vector<float> steps;
    int ends = 0;

    Tween Start(float from, float to, float duration) {
        return Tween::Value(
            owner, from, to, duration, [this](float v) { steps.push_back(v); }, [this] { ++ends; });
    }
};

TEST_F(TweenTest, StepsFollowTheEasingAndEndOnTheTarget) {
    const Tween tween = Start(2.0f, 10.0f, 0.5f);
    EXPECT_TRUE(steps.empty()); // the first step comes with the next frame
    // Half a second is four frames of 0.125 s; the two extra frames show that nothing is called
    // after the end.
    app.RunFrames(6);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[0], 2.0f + 8.0f * 0.578125f);
    EXPECT_FLOAT_EQ(steps[1], 2.0f + 8.0f * 0.875f);
    EXPECT_FLOAT_EQ(steps[2], 2.0f + 8.0f * 0.984375f);
    // Compared exactly: the last step has to be the target itself, not a value rounded close to
    // it.
    EXPECT_EQ(steps[3], 10.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, ZeroDurationEndsInTheFirstStep) {
    Start(1.0f, 3.0f, 0.0f);
    app.RunFrames(2);
    EXPECT_EQ(steps, (std::vector<float>{3.0f}));
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, CancelStopsWithoutTheEnd) {
    Tween tween = Start(0.0f, 1.0f, 1.0f);
    app.RunFrames(2);
    EXPECT_TRUE(tween.IsRunning());
    tween.Cancel();
    // The whole tween lasts eight frames, so ten more would have carried it to its end had it gone
    // on.
    app.RunFrames(10);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, DeactivatingTheOwnerStopsIt) {
    Tween tween = Start(0.0f, 1.0f, 1.0f);
    app.RunFrames(1);
    object.SetActive(false);
    app.RunFrames(10);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, TwoTweensRunSideBySide) {
    Start(0.0f, 1.0f, 0.25f);
    Start(10.0f, 20.0f, 0.25f);
    app.RunFrames(3);
    // A quarter of a second is two frames, hence two steps from each tween, although both share
    // one owner.
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenTest, AnInactiveOwnerStartsNothing) {
    object.SetActive(false);
    const Tween tween = Start(0.0f, 1.0f, 1.0f);
    app.RunFrames(3);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(app.Errors().empty());
}

} // namespace
} // namespace platform

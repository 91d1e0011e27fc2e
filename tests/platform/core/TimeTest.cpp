/*
 * Drives the frame clock through a TestApp, whose manual clock moves when a test tells it to, and
 * reads the result through the free functions in platform. Those functions answer for the one
 * current engine, so a TestApp has to exist before they are called; without one they throw. Game
 * time is checked with a fixed step and with measured steps.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"
#include "platform/core/ManualClock.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace coretest {
namespace {

TEST(TimeTest, FixedFrameTimeDrivesGameTime) {
    testsupport::TestApp app;
    EXPECT_EQ(platform::FrameCount(), 0u);
    EXPECT_EQ(platform::Time(), 0.0f);
    // 30 frames of 1/60 s each add up to the 0.5 s of game time expected below.
    app.RunFrames(30);
    EXPECT_EQ(platform::FrameCount(), 30u);
    EXPECT_FLOAT_EQ(platform::FrameTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(platform::Time(), 0.5f);
}

TEST(TimeTest, RealTimeComesFromTheClockAlone) {
    testsupport::TestApp app;
    app.SetRealTimePerFrame(0.0);
    app.RunFrames(10);
    EXPECT_EQ(platform::RealTime(), 0.0f);
    app.Clock().Advance(2.5);
    EXPECT_FLOAT_EQ(platform::RealTime(), 2.5f); // read live, between frames too
}

TEST(TimeTest, MeasuredFrameTimeIsCappedAfterAStall) {
    testsupport::TestApp app;
    app.Engine().SetFixedFrameTime(std::nullopt);
    struct Case {
        double realStep;
        float delta;
    };
    // Steps of 0.05 s and 0 s pass through unchanged, while a 5 s stall is cut to 1/3 s.
    for (const Case& c : {Case{0.05, 0.05f}, Case{0.0, 0.0f}, Case{5.0, 1.0f / 3.0f}}) {
        app.SetRealTimePerFrame(c.realStep);
        app.RunFrames(1);
        EXPECT_FLOAT_EQ(platform::FrameTime(), c.delta) << c.realStep;
    }
}

TEST(EngineTest, OneEngineAtATime) {
    EXPECT_FALSE(platform::Engine::Exists());
    EXPECT_THROW(platform::Engine::Current(), std::logic_error);
    EXPECT_THROW(platform::Time(), std::logic_error);
    testsupport::TestApp app;
    EXPECT_EQ(&platform::Engine::Current(), &app.Engine());
    EXPECT_THROW(platform::Engine{}, std::logic_error);
}

TEST(EngineTest, AFrameCannotRunInsideAFrame) {
    testsupport::TestApp app;
    // The hook runs while the outer frame is in progress. The nested call is logged, not thrown,
    // and the outer frame still ends and clears InFrame.
    app.Engine().SetInputHook([&] { app.Engine().RunFrame(); });
    app.RunFrames(1);
    EXPECT_TRUE(app.HasErrorContaining("RunFrame called from inside a frame"));
    EXPECT_FALSE(app.Engine().InFrame());
}

} // namespace
} // namespace coretest

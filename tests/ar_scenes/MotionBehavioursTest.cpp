// The movers step by a fixed amount per rendered frame, whatever the frame time.
#include "SceneTestKit.h"
#include "ar_scenes/EscalableObject.h"
#include "ar_scenes/MovableLight.h"
#include "ar_scenes/MovableObject.h"
#include "ar_scenes/MovableVegetation.h"

namespace scenetest {
namespace {

using platform::Vec3;

using MotionTest = SceneTest;

TEST_F(MotionTest, EscalableObjectGrowsAStepPerFrameUntilJustPastItsLimit) {
    SceneObject& beam = Create("rayo");
    EscalableObject& grow = beam.Attach<EscalableObject>();
    grow.escInicial = {1, 1, 1};
    grow.escFinal = {0, 1.05f, 0};
    grow.speed = 0.01f;
    Show();
    Frames(1);
    EXPECT_FLOAT_EQ(beam.LocalScale().y, 1.01f);
    // Twenty-one steps in all, where five or six are enough to pass 1.05; which of the two it is
    // depends on rounding, so the test gives a range.
    Frames(20);
    // 1.05 is passed by less than one step, and X and Z never change.
    EXPECT_GT(beam.LocalScale().y, 1.05f);
    EXPECT_LT(beam.LocalScale().y, 1.06f + 1e-5f);
    EXPECT_EQ(beam.LocalScale().x, 1.0f);
    const float stopped = beam.LocalScale().y;
    Frames(5);
    EXPECT_FLOAT_EQ(beam.LocalScale().y, stopped);

    // Init() restores the start scale and also sets a finished growth going again: two frames
    // later Y is 1.02.
    grow.Init();
    EXPECT_EQ(beam.LocalScale(), Vec3(1, 1, 1));
    Frames(2);
    EXPECT_FLOAT_EQ(beam.LocalScale().y, 1.02f);

    // A limit below the start: it never grows.
    grow.escFinal = {0, 0.5f, 0};
    grow.Init();
    Frames(10);
    EXPECT_EQ(beam.LocalScale(), Vec3(1, 1, 1));
}

TEST_F(MotionTest, MovableLightSinksAndSinksAgainAfterInit) {
    SceneObject& lamp = Create("luz");
    // This position must not survive: on showing, the component puts the lamp at `posInicial`, so
    // X reads 1 and not 3.
    lamp.SetLocalPosition({3, 0, 3});
    MovableLight& sink = lamp.Attach<MovableLight>();
    sink.posInicial = {1, 2, 3};
    // Y alone is the limit. X and Z of the lamp stay as they are in `posInicial` and never head
    // for these zeros.
    sink.posFinal = {0, 1.9f, 0};
    sink.speed = 0.025f;
    Show();
    Frames(1);
    EXPECT_EQ(lamp.LocalPosition(), Vec3(1, 1.975f, 3));
    Frames(10);
    EXPECT_LT(lamp.LocalPosition().y, 1.9f);
    EXPECT_GT(lamp.LocalPosition().y, 1.9f - 0.025f - 1e-5f);
    sink.Init();
    EXPECT_EQ(lamp.LocalPosition(), Vec3(1, 2, 3));
    Frames(1);
    EXPECT_FLOAT_EQ(lamp.LocalPosition().y, 1.975f);
}

TEST(MotionStepTest, StepsDoNotFollowTheFrameTime) {
    // Frames of half a second, thirty times the usual length. Three of them still make three steps
    // of 0.1, so Y is 1.3 although 1.5 s have passed.
    testsupport::TestApp slow(0.5f);
    SceneObject& beam = slow.Engine().CreateObject("rayo");
    beam.SetActive(false);
    EscalableObject& grow = beam.Attach<EscalableObject>();
    grow.escInicial = {1, 1, 1};
    grow.escFinal = {0, 5, 0};
    grow.speed = 0.1f;
    beam.SetActive(true);
    slow.RunFrames(3);
    EXPECT_FLOAT_EQ(beam.LocalScale().y, 1.3f);
}

// Each case gives the X after four frames. Passing the back marker is noticed on the following
// frame, which puts the train at the front marker and makes its step at once, so the marker's own
// X is never seen.
TEST(MovableObjectTest, RunsFromTheFrontMarkerToTheBackOneForEver) {
    struct Case {
        bool forward;
        float start;
        float front;
        float back;
        // X after each of the first four frames.
        std::vector<float> xs;
    };
    const Case cases[] = {
        {true, 0.0f, 0.0f, 0.25f, {0.1f, 0.2f, 0.3f, 0.1f}},
        // Starting at or past the back marker: to the front at once, one step on.
        {true, 5.0f, -1.0f, 1.0f, {-0.9f, -0.8f, -0.7f, -0.6f}},
        {false, 0.0f, 0.0f, -0.15f, {-0.1f, -0.2f, -0.1f, -0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.forward << " from " << c.start);
        testsupport::TestApp own;
        SceneObject& parent = own.Engine().CreateObject("conveyor");
        parent.SetActive(false);
        SceneObject& front = own.Engine().CreateObject("front", &parent);
        // Y and Z of the markers differ from the train's on purpose: only X may be taken from
        // them, and the checks at the end find the train still at 1 and 2.
        front.SetLocalPosition({c.front, 9, 9});
        SceneObject& back = own.Engine().CreateObject("back", &parent);
        back.SetLocalPosition({c.back, 9, 9});
        SceneObject& train = own.Engine().CreateObject("train", &parent);
        train.SetLocalPosition({c.start, 1, 2});
        MovableObject& move = train.Attach<MovableObject>();
        move.frontSide = front;
        move.backSide = back;
        move.speed = 0.1f;
        move.fowardDirection = c.forward;
        parent.SetActive(true);
        for (float x : c.xs) {
            own.RunFrames(1);
            EXPECT_NEAR(train.LocalPosition().x, x, 1e-5);
        }
        EXPECT_EQ(train.LocalPosition().y, 1.0f);
        EXPECT_EQ(train.LocalPosition().z, 2.0f);
    }
}

TEST_F(MotionTest, MovableVegetationDriftsForThreeAndAHalfSecondsAfterEachShowing) {
    SceneObject& front = Create("front");
    front.SetLocalPosition({-1, 0, 0});
    SceneObject& back = Create("back");
    // Far out of reach, so that no return to the front marker disturbs the distances measured
    // first.
    back.SetLocalPosition({100, 0, 0});
    SceneObject& trees = Create("trees");
    trees.SetLocalPosition({2, 0.5f, 0});
    MovableVegetation& drift = trees.Attach<MovableVegetation>();
    drift.frontSide = front;
    drift.backSide = back;
    drift.speed = 0.01f;
    Show();
    Frames(210); // 3.5 s
    const float stopped = trees.LocalPosition().x;
    // 210 steps of 0.01 are 2.1. The tolerance is a little over one step, since the time limit may
    // fall on either side of a frame.
    EXPECT_NEAR(stopped, 2.0f + 0.01f * 210, 0.011f);
    Frames(60);
    EXPECT_FLOAT_EQ(trees.LocalPosition().x, stopped);

    // Hidden part way, it is home at once; shown again it drifts a fresh 3.5 s from there.
    Hide();
    EXPECT_EQ(trees.LocalPosition(), Vec3(2, 0.5f, 0));
    Show();
    Frames(100);
    Hide();
    EXPECT_EQ(trees.LocalPosition(), Vec3(2, 0.5f, 0));
    Show();
    // Longer than 3.5 s, so the drift has ended by itself. Reaching the same place as the first
    // time shows both that it began at home and that the 100 frames of the interrupted showing
    // were not counted.
    Frames(270);
    EXPECT_NEAR(trees.LocalPosition().x, stopped, 0.011f);

    // Past the back marker it comes in again at the front one.
    Hide();
    // Halfway between two steps, so rounding cannot change the frame: the fifth step reaches 2.05
    // and is past, and the sixth frame starts from -1 and shows -0.99.
    back.SetLocalPosition({2.045f, 0, 0});
    Show();
    Frames(6);
    EXPECT_NEAR(trees.LocalPosition().x, -1.0f + 0.01f, 1e-4);
}

} // namespace
} // namespace scenetest

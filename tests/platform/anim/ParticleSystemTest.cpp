#include "platform/anim/ParticleSystem.h"

#include "../ui/OffscreenRig.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/scene3d/SceneCamera.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Frames of an eighth of a second (exact in binary, so passes end exactly on a frame).
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        Random::SetSeed(7);
        // Added at run time, it was enabled (and so started playing) inside Attach.
        system.Stop(true, true);
        system.playOnEnable = false;
        system.rateOverTime = 0.0f;
        system.startLifetime = 1.0f;
        system.startSpeed = 0.0f;
    }

    testsupport::TestApp app{0.125f};
    SceneObject& object = app.Engine().CreateObject("confetti");
    ParticleSystem& system = object.Attach<ParticleSystem>();
};

TEST_F(ParticleSystemTest, RateAndBurstsEmitOncePerPassAndLoopingRepeatsThem) {
    system.duration = 1.0f;
    system.rateOverTime = 16.0f;
    system.bursts = {{0.0f, 5}, {0.45f, 3}};
    system.startLifetime = 10.0f;
    system.Play();
    app.RunFrames(1); // [0, 0.125): the first burst and two by rate
    EXPECT_EQ(system.ParticleCount(), 5 + 2);
    app.RunFrames(3); // up to 0.5: the second burst, 6 more by rate
    EXPECT_EQ(system.ParticleCount(), 5 + 3 + 8);
    app.RunFrames(4); // up to 1.0: the pass ends
    EXPECT_EQ(system.ParticleCount(), 5 + 3 + 16);
    app.RunFrames(1); // the next one starts with its burst
    EXPECT_EQ(system.ParticleCount(), 5 + 3 + 16 + 5 + 2);
    EXPECT_TRUE(system.IsEmitting());
}

TEST_F(ParticleSystemTest, AOneShotSystemDiesWhenItsParticlesHaveLivedOut) {
    system.looping = false;
    system.duration = 0.5f;
    system.bursts = {{0.0f, 10}};
    system.Play();
    app.RunFrames(1);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_TRUE(system.IsAlive());
    app.RunFrames(5);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive()); // the particles still fly
    app.RunFrames(3);              // a life of 1 s after the first frame
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, AliveWithChildrenAndPlayAndStopReachTheSystemsBelow) {
    SceneObject& child = app.Engine().CreateObject("sparks", &object);
    ParticleSystem& sparks = child.Attach<ParticleSystem>();
    sparks.playOnEnable = false;
    sparks.rateOverTime = 0.0f;
    sparks.bursts = {{0.0f, 4}};
    sparks.looping = false;
    sparks.duration = 0.1f;
    sparks.startLifetime = 2.0f;
    system.looping = false;
    system.duration = 0.1f;
    system.Play(); // with its children
    EXPECT_TRUE(sparks.IsPlaying());
    app.RunFrames(3);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive(false));
    EXPECT_TRUE(system.IsAlive()); // its child still has particles
    system.Stop(true, true);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFallMoveAlongAPathAndFade) {
    system.gravity = {0, -10, 0};
    system.Emit(1);
    app.RunFrames(5);
    ASSERT_EQ(system.ParticleCount(), 1);
    // Five steps of 0.125 s under gravity (speed first, then position).
    EXPECT_NEAR(system.Particles()[0].position.y, -10 * 0.015625f * (1 + 2 + 3 + 4 + 5), 1e-4);
    system.Clear();

    system.path = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
    system.startLifetime = 3.0f;
    system.Emit(1);
    app.RunFrames(8); // a third of the life: a third of the way, at the corner
    EXPECT_NEAR(system.Particles()[0].position.x, 1.0f, 1e-4);
    EXPECT_NEAR(system.Particles()[0].position.y, 0.0f, 1e-4);
    app.RunFrames(8);
    EXPECT_NEAR(system.Particles()[0].position.y, 1.0f, 1e-4);
}

TEST_F(ParticleSystemTest, EnablingPlaysFromTheStartAndDeactivatingClears) {
    system.playOnEnable = true;
    system.rateOverTime = 10.0f;
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    app.RunFrames(10);
    EXPECT_GT(system.ParticleCount(), 5);
    object.SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    object.SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_FLOAT_EQ(system.SystemTime(), 0.0f);
}

TEST_F(ParticleSystemTest, ShapesAndTheCapBoundWhereAndHowManyAreBorn) {
    system.shape.kind = ParticleShape::Kind::Box;
    system.shape.size = {2, 0, 4};
    system.maxParticles = 50;
    system.Emit(80);
    EXPECT_EQ(system.ParticleCount(), 50);
    for (const Particle& p : system.Particles()) {
        EXPECT_LE(std::fabs(p.position.x), 1.0f);
        EXPECT_EQ(p.position.y, 0.0f);
        EXPECT_LE(std::fabs(p.position.z), 2.0f);
    }
    system.Clear();
    system.shape = {};
    system.shape.spread = 30.0f;
    system.startSpeed = 1.0f;
    system.Emit(40);
    for (const Particle& p : system.Particles()) {
        EXPECT_GE(p.velocity.y, std::cos(30.0f * kDegToRad) - 1e-4f);
    }
}

TEST(ParticleDrawingTest, ParticlesFaceTheCameraInTheirColourAndFadeOut) {
    uitest::OffscreenRig rig(160, 120);
    SceneObject& cameraObject = rig.Create("Main Camera");
    cameraObject.SetTag(SceneCamera::mainCameraTag);
    cameraObject.SetLocalPosition({0, 0, -5});
    cameraObject.Attach<SceneCamera>();
    SceneObject& object = rig.Create("glow");
    // Turned away: the particles still face the camera.
    object.SetLocalEuler({0, 80, 0});
    ParticleSystem& system = object.Attach<ParticleSystem>();
    system.Stop(true, true);
    system.startSpeed = 0.0f;
    system.startSize = 2.0f;
    system.startLifetime = 1.0f;
    system.startColors = {Color(1, 0, 0)};
    system.fadeOut = 0.5f;
    system.material = std::make_shared<Material>();
    system.Emit(1);
    const Texture shot = rig.Shot();
    EXPECT_EQ(uitest::OffscreenRig::PixelAt(shot, 80, 60), (uitest::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(uitest::OffscreenRig::PixelAt(shot, 80 + 15, 60), (uitest::Rgba{255, 0, 0, 255}));
    rig.app.RunFrames(44); // three quarters of its life: half faded
    ASSERT_EQ(system.ParticleCount(), 1);
    EXPECT_NEAR(system.Particles()[0].age, 0.75f, 1e-3);
    const int red = uitest::OffscreenRig::PixelAt(rig.Shot(), 80, 60)[0];
    EXPECT_NEAR(red, 128 - 4, 12);
}

} // namespace
} // namespace platform

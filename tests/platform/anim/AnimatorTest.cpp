/*
 * Tests the Animator by running an app in fixed time steps and looking at its state, the objects
 * it moves and the events it fires. The fixture builds a "jaguar" object with two clips and a
 * trigger between them, and registers event names for JaguarScript, whose methods write to the
 * list behind `heard`. Registrations and `heard` outlive a single test, so the fixture resets them
 * on both sides of each one. The last tests need no fixture and check rewinding, key interpolation
 * and frame sequences on their own.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Engine.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/QuadRenderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

// Points at the running fixture's `events`, because a component made by Attach has no link to the
// fixture. It is null outside an AnimatorTest, so JaguarScript's methods may run only within one.
std::vector<std::string>* heard = nullptr;

// Receives the clips' events by name, as a scene component would.
struct JaguarScript : Component {
    void JaguarRest() { heard->push_back("JaguarRest"); }
    void AttackSound() { heard->push_back("AttackSound"); }
};
// Handles no event. It is attached before JaguarScript, so an event has to find its receiver past
// a component of another type.
struct Bystander : Component {};

// Makes a clip without tracks; tests that move something add their own.
AnimationClip Clip(std::string name, float length, bool loop,
                   std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// Frames of a quarter second.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        heard = &events;
        AnimationEvents::Clear();
        AnimationEvents::Register<JaguarScript>("JaguarRest", &JaguarScript::JaguarRest);
        AnimationEvents::Register<JaguarScript>("AttackSound", &JaguarScript::AttackSound);
        object.Attach<Bystander>();
        object.Attach<JaguarScript>();
        // The first clip added is the one that plays at the start: the tests expect "Attack" as
        // the current state without calling Play.
        animator.AddClip(
            Clip("Attack", 1.0f, false, {{0.0f, "AttackSound"}, {0.6f, "JaguarRest"}}));
        animator.AddClip(Clip("Resting", 1.0f, true));
        // Reads as from, trigger, to: raising "Rest" while in "Attack" leads to "Resting".
        animator.AddTransition("Attack", "Rest", "Resting");
    }
    // This body runs before the members are destroyed, so `heard` no longer points at `events`
    // when the list goes.
    ~AnimatorTest() override {
        AnimationEvents::Clear();
        heard = nullptr;
    }

    std::vector<std::string> events;
    // Members are initialised in the order written, and the two references below need the app to
    // exist first. A quarter second is exact in binary, so frame times add up without rounding.
    testsupport::TestApp app{0.25f};
    SceneObject& object = app.Engine().CreateObject("jaguar");
    Animator& animator = object.Attach<Animator>();
};

TEST_F(AnimatorTest, EventsCallMethodsByNameAtTheirTimes) {
    app.RunFrames(1); // each frame moves the clip on by its time: 0.25 s
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound"}));
    app.RunFrames(1); // 0.5 s: not yet
    EXPECT_EQ(events.size(), 1u);
    // This frame goes from 0.5 to 0.75 s and so passes the event at 0.6 s.
    app.RunFrames(1); // 0.75 s
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound", "JaguarRest"}));
    app.RunFrames(5); // held at the end: nothing again
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    // Eight frames make 2 s, but a clip that does not loop stops at its length.
    EXPECT_FLOAT_EQ(animator.StateTime(), 1.0f);
}

TEST_F(AnimatorTest, TriggerMovesAlongItsTransitionOnce) {
    app.RunFrames(1);
    // Raising only marks the trigger. The next frame takes the transition and lowers it again.
    animator.RaiseTrigger("Rest");
    EXPECT_TRUE(animator.IsTriggerRaised("Rest"));
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Resting");
    EXPECT_FALSE(animator.IsTriggerRaised("Rest"));
    // No transition leaves "Resting" by this trigger: it waits.
    animator.RaiseTrigger("Rest");
    app.RunFrames(2);
    EXPECT_EQ(animator.CurrentState(), "Resting");
    EXPECT_TRUE(animator.IsTriggerRaised("Rest"));
    animator.ClearTrigger("Rest");
    EXPECT_FALSE(animator.IsTriggerRaised("Rest"));
}

TEST_F(AnimatorTest, UnknownNamesAreRefusedWithAnErrorLine) {
    animator.RaiseTrigger("Fly");
    EXPECT_FALSE(animator.IsTriggerRaised("Fly"));
    // An unknown name leaves the playing clip alone and does not throw.
    animator.Play("Sleeping");
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_TRUE(app.HasErrorContaining("Fly"));
    EXPECT_TRUE(app.HasErrorContaining("Sleeping"));

    // No method is registered for "Roar", so the frame that reaches it must log the event together
    // with the object's name.
    animator.AddClip(Clip("Mute", 1.0f, false, {{0.0f, "Roar"}}));
    animator.Play("Mute");
    app.RunFrames(1);
    EXPECT_TRUE(app.HasErrorContaining("'Roar' on jaguar has no receiver"));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsOnEveryPass) {
    animator.AddClip(Clip("Pulse", 0.5f, true, {{0.0f, "AttackSound"}, {0.3f, "JaguarRest"}}));
    animator.Play("Pulse");
    // The frame that wraps fires the events up to the end and then those at the start of the new
    // pass. So the frame ending at 0.5 s gives JaguarRest and AttackSound, the one at 0.75 s
    // nothing, and the one at 1 s both again.
    app.RunFrames(4); // 0.25, 0.5 (wraps), 0.75, 1.0 (wraps)
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound", "JaguarRest", "AttackSound",
                                                "JaguarRest", "AttackSound"}));
}

TEST_F(AnimatorTest, ExitTransitionFollowsAClipThatEnds) {
    // This transition waits for no trigger. The fourth frame reaches the clip's end at 1 s and
    // already changes the state.
    animator.AddExitTransition("Attack", "Resting");
    app.RunFrames(4);
    EXPECT_EQ(animator.CurrentState(), "Resting");
}

TEST_F(AnimatorTest, TracksDriveTheObjectAndItsChildren) {
    SceneObject& tail = app.Engine().CreateObject("tail", &object);
    AnimationClip clip = Clip("Walk", 1.0f, false);
    // An empty path means the animator's own object. The value rises by 4 per second, which gives
    // 1 after the first frame.
    clip.tracks.push_back({"", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 4.0f}}});
    // Halfway to the key at 0.5 s the scale is 2; beyond that key it is held at 3 although the
    // clip runs on.
    clip.tracks.push_back({"tail", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.5f, 3.0f}}});
    // No child has this name; the other tracks must still be applied.
    clip.tracks.push_back({"missing", AnimatedProperty::PositionY, {{0.0f, 9.0f}}});
    float sampled = -1.0f;
    // The callback keeps a reference to a local, so no frame may play this clip after the test
    // body ends.
    clip.sample = [&sampled](SceneObject&, float time) { sampled = time; };
    animator.AddClip(clip);
    animator.Play("Walk");
    app.RunFrames(1);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(tail.LocalScale().y, 2.0f);
    EXPECT_FLOAT_EQ(sampled, 0.25f);
    app.RunFrames(3);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(tail.LocalScale().y, 3.0f);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRewinds) {
    app.RunFrames(2);
    animator.SetEnabled(false);
    app.RunFrames(4);
    // The time is still that of the two frames before disabling; the four since then do not count.
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    animator.SetEnabled(true);

    animator.RaiseTrigger("Rest");
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Resting");
    // Raised in "Resting", where nothing consumes it, so that there is a waiting trigger for the
    // rewind to clear.
    animator.RaiseTrigger("Rest");
    object.SetActive(false);
    // The checks that follow run no frame first: the state, time and triggers must be reset by the
    // switching itself.
    object.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    EXPECT_FALSE(animator.IsTriggerRaised("Rest"));
    // Drops what the first pass recorded, so that only events after the rewind are compared.
    events.clear();
    app.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound"})); // played again from the start
}

TEST_F(AnimatorTest, ClipsSwitchObjectsOnAndOffFadeRenderersDimLightsAndFlipFrames) {
    SceneObject& wing = app.Engine().CreateObject("wing", &object);
    QuadRenderer& quad = wing.Attach<QuadRenderer>();
    SceneObject& lamp = app.Engine().CreateObject("lamp", &object);
    Light& light = lamp.Attach<Light>();
    // Separate textures let the checks tell by pointer which frame is shown.
    std::vector<std::shared_ptr<Texture>> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(std::make_shared<Texture>());
    }
    AnimationClip clip = Clip("Show", 2.0f, false);
    // Activity is keyed as 0 for off and 1 for on, and changes only on reaching a key: still off
    // at 0.25 s, on at 0.75 s.
    clip.tracks.push_back({"wing", AnimatedProperty::Active, {{0.0f, 0.0f}, {0.5f, 1.0f}}});
    // The fade begins at 0.5 s and takes one second, so at 0.75 s alpha is 0.25.
    clip.tracks.push_back({"wing", AnimatedProperty::Alpha, {{0.5f, 0.0f}, {1.5f, 1.0f}}});
    clip.tracks.push_back({"lamp", AnimatedProperty::LightIntensity, {{0.0f, 2.0f}, {1.0f, 0.0f}}});
    // Four frames a second from 0 to 2 s, back and forth: 0.25 s is step 1 and shows frame 1, 0.75
    // s is step 3 and shows frame 1 again, 1 s is step 4 and shows frame 0.
    clip.frameTracks.push_back(FrameTrack::Cycle("wing", frames, 4.0f, 0.0f, 2.0f, true));
    animator.AddClip(clip);
    animator.Play("Show");

    app.RunFrames(1); // 0.25 s
    EXPECT_FALSE(wing.ActiveFlag());
    EXPECT_FLOAT_EQ(light.intensity, 1.5f);
    // The frame is set even though the wing is switched off at this moment.
    EXPECT_EQ(quad.MainMaterial()->MainTexture(), frames[1]);
    EXPECT_TRUE(quad.OwnsMaterial()); // the frames go to its own material only
    app.RunFrames(2);                 // 0.75 s
    EXPECT_TRUE(wing.ActiveFlag());
    EXPECT_FLOAT_EQ(quad.MainMaterial()->color.a, 0.25f);
    EXPECT_EQ(quad.MainMaterial()->MainTexture(), frames[1]); // 0 1 2 1 0 ...: back down
    app.RunFrames(1);                                         // 1 s
    EXPECT_EQ(quad.MainMaterial()->MainTexture(), frames[0]);
    EXPECT_FLOAT_EQ(light.intensity, 0.0f);
}

TEST(AnimatorRewindTest, ShownAgainItShowsItsFirstPoseAtOnce) {
    testsupport::TestApp app{0.25f};
    SceneObject& bell = app.Engine().CreateObject("bell");
    Animator& animator = bell.Attach<Animator>();
    AnimationClip clip;
    clip.name = "Rise";
    clip.tracks.push_back({"", AnimatedProperty::PositionY, {{0.0f, -1.0f}, {1.0f, 1.0f}}});
    animator.AddClip(clip);
    // Five frames make 1.25 s, past the last key, so the bell rests at its top position before it
    // is hidden.
    app.RunFrames(5);
    EXPECT_FLOAT_EQ(bell.LocalPosition().y, 1.0f);
    bell.SetActive(false);
    bell.SetActive(true);
    // Before any frame has run: drawn from the start, not from where it was left.
    EXPECT_FLOAT_EQ(bell.LocalPosition().y, -1.0f);
    app.RunFrames(1);
    // One frame covers a quarter of the way from -1 to 1: -1 + 2 * 0.25 = -0.5.
    EXPECT_FLOAT_EQ(bell.LocalPosition().y, -0.5f);
}

TEST(AnimationTrackTest, InterpolatesLinearlySmoothlyOrInStepsAndHoldsBeyondTheEnds) {
    AnimationTrack track{"", AnimatedProperty::PositionX, {{1.0f, 10.0f}, {3.0f, 20.0f}}};
    EXPECT_FLOAT_EQ(track.Evaluate(0.0f), 10.0f);
    // 2.5 is three quarters of the way from 1 to 3, hence 10 + 0.75 * 10.
    EXPECT_FLOAT_EQ(track.Evaluate(2.5f), 17.5f);
    EXPECT_FLOAT_EQ(track.Evaluate(9.0f), 20.0f);
    track.interpolation = Interpolation::Smooth;
    EXPECT_FLOAT_EQ(track.Evaluate(2.0f), 15.0f);
    // A quarter of the way, u = 0.25, smooth easing gives 3u² - 2u³ = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(track.Evaluate(1.5f), 10.0f + 10.0f * 0.15625f, 1e-4);
    track.interpolation = Interpolation::Step;
    EXPECT_FLOAT_EQ(track.Evaluate(2.9f), 10.0f);
    // A key counts as reached at its exact time, so the step happens at 3.0 and not after it.
    EXPECT_FLOAT_EQ(track.Evaluate(3.0f), 20.0f);
    // Activations are always stepped.
    const AnimationTrack active{"", AnimatedProperty::Active, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    EXPECT_FLOAT_EQ(active.Evaluate(0.9f), 1.0f);
}

TEST(FrameTrackTest, CyclesLoopOrGoBackAndForth) {
    // The textures stay null: FrameAt answers with an index, so only their number matters here.
    std::vector<std::shared_ptr<Texture>> frames(3);
    // Two frames a second from 1 to 4 s make a step every half second, six in all.
    const FrameTrack loop = FrameTrack::Cycle("", frames, 2.0f, 1.0f, 4.0f);
    const FrameTrack bounce = FrameTrack::Cycle("", frames, 2.0f, 1.0f, 4.0f, true);
    std::vector<int> looped;
    std::vector<int> bounced;
    // Halves are exact in binary, so each sample falls right on a step.
    for (float t = 1.0f; t < 4.0f; t += 0.5f) {
        looped.push_back(loop.FrameAt(t));
        bounced.push_back(bounce.FrameAt(t));
    }
    EXPECT_EQ(looped, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    // The turning frames are not doubled: three frames going back and forth repeat after four
    // steps, 0 1 2 1.
    EXPECT_EQ(bounced, (std::vector<int>{0, 1, 2, 1, 0, 1}));
    EXPECT_EQ(loop.FrameAt(0.0f), 0);  // before the first key
    EXPECT_EQ(loop.FrameAt(10.0f), 2); // the last key held
}

} // namespace
} // namespace platform

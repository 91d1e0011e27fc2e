#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Engine.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string>* heard = nullptr;

// Receives the clips' events by name, as a scene component would.
struct JaguarScript : Component {
    void JaguarRest() { heard->push_back("JaguarRest"); }
    void AttackSound() { heard->push_back("AttackSound"); }
};
struct Bystander : Component {};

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
        animator.AddClip(
            Clip("Attack", 1.0f, false, {{0.0f, "AttackSound"}, {0.6f, "JaguarRest"}}));
        animator.AddClip(Clip("Resting", 1.0f, true));
        animator.AddTransition("Attack", "Rest", "Resting");
    }
    ~AnimatorTest() override {
        AnimationEvents::Clear();
        heard = nullptr;
    }

    std::vector<std::string> events;
    testsupport::TestApp app{0.25f};
    SceneObject& object = app.Engine().CreateObject("jaguar");
    Animator& animator = object.Attach<Animator>();
};

TEST_F(AnimatorTest, EventsCallMethodsByNameAtTheirTimes) {
    app.RunFrames(1); // each frame moves the clip on by its time: 0.25 s
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound"}));
    app.RunFrames(1); // 0.5 s: not yet
    EXPECT_EQ(events.size(), 1u);
    app.RunFrames(1); // 0.75 s
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound", "JaguarRest"}));
    app.RunFrames(5); // held at the end: nothing again
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_FLOAT_EQ(animator.StateTime(), 1.0f);
}

TEST_F(AnimatorTest, TriggerMovesAlongItsTransitionOnce) {
    app.RunFrames(1);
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
    animator.Play("Sleeping");
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_TRUE(app.HasErrorContaining("Fly"));
    EXPECT_TRUE(app.HasErrorContaining("Sleeping"));

    animator.AddClip(Clip("Mute", 1.0f, false, {{0.0f, "Roar"}}));
    animator.Play("Mute");
    app.RunFrames(1);
    EXPECT_TRUE(app.HasErrorContaining("'Roar' on jaguar has no receiver"));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsOnEveryPass) {
    animator.AddClip(Clip("Pulse", 0.5f, true, {{0.0f, "AttackSound"}, {0.3f, "JaguarRest"}}));
    animator.Play("Pulse");
    app.RunFrames(4); // 0.25, 0.5 (wraps), 0.75, 1.0 (wraps)
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound", "JaguarRest", "AttackSound",
                                                "JaguarRest", "AttackSound"}));
}

TEST_F(AnimatorTest, ExitTransitionFollowsAClipThatEnds) {
    animator.AddExitTransition("Attack", "Resting");
    app.RunFrames(4);
    EXPECT_EQ(animator.CurrentState(), "Resting");
}

TEST_F(AnimatorTest, TracksDriveTheObjectAndItsChildren) {
    SceneObject& tail = app.Engine().CreateObject("tail", &object);
    AnimationClip clip = Clip("Walk", 1.0f, false);
    clip.tracks.push_back({"", AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 4.0f}}});
    clip.tracks.push_back({"tail", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.5f, 3.0f}}});
    clip.tracks.push_back({"missing", AnimatedProperty::PositionY, {{0.0f, 9.0f}}});
    float sampled = -1.0f;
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
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    animator.SetEnabled(true);

    animator.RaiseTrigger("Rest");
    app.RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Resting");
    animator.RaiseTrigger("Rest");
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.0f);
    EXPECT_FALSE(animator.IsTriggerRaised("Rest"));
    events.clear();
    app.RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"AttackSound"})); // played again from the start
}

TEST(AnimationTrackTest, InterpolatesLinearlyAndHoldsBeyondTheEnds) {
    const AnimationTrack track{"", AnimatedProperty::PositionX, {{1.0f, 10.0f}, {3.0f, 20.0f}}};
    EXPECT_FLOAT_EQ(track.Evaluate(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(track.Evaluate(2.5f), 17.5f);
    EXPECT_FLOAT_EQ(track.Evaluate(9.0f), 20.0f);
}

} // namespace
} // namespace platform

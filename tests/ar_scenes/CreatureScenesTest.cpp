// The jaguar, butterfly, eagle, heron and bell scenes, driven by clips that call their
// animation events by name, and the two sound players.
#include "SceneTestKit.h"
#include "ar_scenes/AudioPlay.h"
#include "ar_scenes/BellSound.h"
#include "ar_scenes/ButterfliesSound.h"
#include "ar_scenes/ButterflyAnimationScript.h"
#include "ar_scenes/ButterflyManager.h"
#include "ar_scenes/EagleAnimation.h"
#include "ar_scenes/GarzaBehaviour.h"
#include "ar_scenes/InvisibilityCloak.h"
#include "ar_scenes/JaguarSceneScript.h"
#include "ar_scenes/ManglarBehaviour.h"
#include "ar_scenes/ParticleSound.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

namespace scenetest {
namespace {

using platform::AnimationClip;
using platform::Animator;
using platform::ParticleSystem;
using platform::Vec3;

// Times are in seconds from the start of the clip, and an event pairs its time with the name of
// the method to call. Without the last argument the clip plays once, so its events come once per
// run.
AnimationClip Clip(std::string name, float length, std::vector<platform::AnimationEvent> events,
                   bool loop = false) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    clip.events = std::move(events);
    return clip;
}

// A system that starts only when asked and lives as long as its particles.
ParticleSystem& Quiet(SceneObject& object) {
    ParticleSystem& system = object.Attach<ParticleSystem>();
    // Stopped before anything is set, since playOnEnable is turned off only after the system has
    // been attached.
    system.Stop(true, true);
    system.playOnEnable = false;
    // With no steady rate, particles come only from a burst or an Emit call, so a test decides
    // when there are some. Fixtures that need more override these values afterwards.
    system.rateOverTime = 0.0f;
    system.looping = false;
    system.duration = 0.1f;
    return system;
}

// Builds the whole scene with short clips whose moments lie well apart. The members are declared
// below the constructor but initialised before its body, in the order of their declaration, so an
// object has to stand above the components attached to it.
class JaguarTest : public SceneTest {
protected:
    JaguarTest() {
        Sound(monkeyObject, "Monkey");
        // The monkey's clip: a sound, scared at 1 s, hidden at 2 s.
        monkeyAnimator.AddClip(Clip("Climb", 3.0f,
                                    {{0.5f, "MonkeySoundCallback"},
                                     {1.0f, "MonkeyScaredCallback"},
                                     {2.0f, "MonkeyHiddenCallback"}}));
        // JaguarScript needs two audio sources on its object. They are added rest first and attack
        // second, and the tests check which of them sounds at which moment.
        Sound(jaguarObject, "JaguarRest");
        Sound(jaguarObject, "JaguarAttack");
        // These times run from the jaguar's appearance, about 1 s after the scene is shown. On the
        // scene's clock the attack call comes at about 1.2 s and the rest at about 2.5 s.
        jaguarAnimator.AddClip(
            Clip("Attack", 2.0f, {{0.2f, "JaguarAttackCallback"}, {1.5f, "JaguarRestCallback"}}));
        jaguarAnimator.AddClip(Clip("Resting", 4.0f, {{0.5f, "JaguarRestSoundCallback"}}, true));
        jaguarAnimator.AddTransition("Attack", "Rest", "Resting");
        bushAnimator.AddClip(Clip("Sway", 1.0f, {}, true));
        // The leaves live for 3 s, so a test that hides the scene before then still has leaves to
        // clear away.
        leaves.startLifetime = 3.0f;
        leaves.bursts = {{0.0f, 20}};
        scene.monkeyScript = monkey;
        scene.jaguarScript = jaguar;
        scene.jaguarAnimator = jaguarAnimator;
        scene.bushAnimators = {bushAnimator};
        scene.leavesParticleSystem = leaves;
    }

    SceneObject& sceneObject = Create("JaguarScene");
    JaguarSceneScript& scene = sceneObject.Attach<JaguarSceneScript>();
    SceneObject& monkeyObject = Create("monkey");
    MonkeyScript& monkey = monkeyObject.Attach<MonkeyScript>();
    Animator& monkeyAnimator = monkeyObject.Attach<Animator>();
    SceneObject& jaguarObject = Create("jaguar");
    JaguarScript& jaguar = jaguarObject.Attach<JaguarScript>();
    Animator& jaguarAnimator = jaguarObject.Attach<Animator>();
    Animator& bushAnimator = Create("bush").Attach<Animator>();
    ParticleSystem& leaves = Quiet(Create("leaves"));
};

TEST_F(JaguarTest, TheMonkeyIsScaredTheJaguarAttacksTheLeavesFallAndTheJaguarRests) {
    Show();
    Frames(1);
    EXPECT_TRUE(monkeyObject.ActiveFlag());
    EXPECT_FALSE(jaguarObject.ActiveFlag());
    EXPECT_FALSE(bushAnimator.Enabled());
    // The waits add up to the scene's clock: 0.6 s here, then 1.1, 1.4, 2.2 and 2.7 s, each
    // shortly after a marked moment at 0.5, 1.0, 1.2, 2.0 and 2.5 s.
    Seconds(0.6f);
    EXPECT_EQ(Plays("Monkey"), 1);
    Seconds(0.5f); // scared
    EXPECT_TRUE(jaguarObject.ActiveFlag());
    EXPECT_TRUE(bushAnimator.Enabled());
    Seconds(0.3f);
    EXPECT_EQ(Plays("JaguarAttack"), 1);
    EXPECT_EQ(Plays("JaguarRest"), 0);
    Seconds(0.8f); // hidden: the leaves fall
    EXPECT_GT(leaves.ParticleCount(), 0);
    Seconds(0.5f); // the jaguar's rest moment
    EXPECT_FALSE(monkeyObject.ActiveFlag());
    // Gives the animator a frame to take the transition that the rest moment asked for.
    Frames(1);
    EXPECT_EQ(jaguarAnimator.CurrentState(), "Resting");
    // Resting began at about 2.5 s and its sound is marked 0.5 s in, so it is due at about 3.0 s.
    // The clock now stands near 3.3 s, and the clip's next loop is far off.
    Seconds(0.6f);
    EXPECT_EQ(Plays("JaguarRest"), 1);
}

TEST_F(JaguarTest, HiddenAfterTheAttackItIsTheMonkeyAloneAgainWithHandlersAddedOnce) {
    Show();
    // Past the rest moment at about 2.5 s, so the complete sequence has run and hiding has all of
    // it to undo.
    Seconds(2.8f);
    EXPECT_FALSE(monkeyObject.ActiveFlag());
    Hide();
    EXPECT_TRUE(monkeyObject.ActiveFlag());
    EXPECT_FALSE(jaguarObject.ActiveFlag());
    EXPECT_FALSE(bushAnimator.Enabled());
    EXPECT_EQ(leaves.ParticleCount(), 0);
    Show();
    Frames(2);
    EXPECT_FALSE(jaguarObject.ActiveFlag());
    // Two showings still leave one handler per event. If each showing added its own, the second
    // run would carry out its steps twice.
    EXPECT_EQ(monkey.OnMonkeyScared.Count(), 1u);
    EXPECT_EQ(monkey.OnMonkeyHidden.Count(), 1u);
    EXPECT_EQ(jaguar.OnJaguarRest.Count(), 1u);
    Seconds(1.0f);
    EXPECT_TRUE(jaguarObject.ActiveFlag());
    // The first showing ended in Resting, so this state shows that the jaguar's animator was
    // rewound as well.
    EXPECT_EQ(jaguarAnimator.CurrentState(), "Attack"); // from the start
}

TEST_F(SceneTest, EventsRaisedWithoutHandlersDoNothingAndAJaguarNeedsTwoSounds) {
    SceneObject& monkeyObject = Create("monkey");
    MonkeyScript& monkey = monkeyObject.Attach<MonkeyScript>();
    SceneObject& jaguarObject = Create("jaguar");
    jaguarObject.Attach<JaguarScript>();
    Sound(jaguarObject, "JaguarRest");
    Show();
    Frames(1);
    // No scene script is attached here, so nothing listens to these events. Coming through both
    // calls is the whole check.
    monkey.MonkeyScaredCallback();
    monkey.MonkeyHiddenCallback();
    EXPECT_TRUE(app.HasErrorContaining("needs two audio sources"));
}

// Builds the flower, the cube that cloaks it, two particle systems and the monarch, and hands them
// to the manager. The manager then runs them as a chain in which one step starts the next, so a
// step that never comes holds up those after it.
class ButterflyTest : public SceneTest {
protected:
    ButterflyTest() {
        flower.Object().SetParent(&cloakParent);
        startSide.SetLocalPosition({0, -0.184f, 0});
        endSide.SetLocalPosition({0, 0.2f, 0});
        // The cube starts exactly at the start side and rises to the end side at 0.2 while it
        // shrinks. The tests compare against this position and scale after a reset.
        cloakObject.SetLocalPosition({0, -0.184f, 0});
        cloakObject.SetLocalScale({0.4f, 0.5f, 0.4f});
        cloak.startSide = startSide;
        cloak.endSide = endSide;
        // Long enough to be alive when the cloak is due at 6 s. The cloak does not start over a
        // cloud that has died.
        cloud.startLifetime = 20.0f;
        cloud.bursts = {{0.0f, 200}};
        // Undoes what Quiet set, since the cloud has to start by itself when the scene is shown.
        // The stream keeps the setting off and waits for the manager.
        cloud.playOnEnable = true;
        stream.startLifetime = 5.0f;
        stream.rateOverTime = 30.0f;
        stream.looping = true;
        stream.duration = 5.0f;
        // The monarch: "Fly" to a flight with one marked moment at 1 s, "Pose" to a pose with
        // one at 2 s, "Restart" back to waiting.
        monarch.AddClip(Clip("Wait", 1.0f, {}, true));
        // Flight and Posed raise the same event, so its effect depends on how many have come: the
        // first asks for the pose, the second starts the stream and a third changes nothing.
        monarch.AddClip(Clip("Flight", 2.0f, {{1.0f, "StartNextAnimation"}}));
        monarch.AddClip(Clip("Posed", 4.0f, {{2.0f, "StartNextAnimation"}}, true));
        monarch.AddTransition("Wait", "Fly", "Flight");
        monarch.AddTransition("", "Pose", "Posed");
        monarch.AddTransition("", "Restart", "Wait");
        manager.invisibilityCloak = cloak;
        manager.butterflyParticles = cloud;
        manager.butterflyPathParticles = stream;
        manager.butterflyAnimator = monarch;
        manager.butterflyAnimationScript = monarchEvents;
        manager.flowerRenderer = flower;
    }

    SceneObject& managerObject = Create("ButterflyScene");
    ButterflyManager& manager = managerObject.Attach<ButterflyManager>();
    SceneObject& cloakParent = Create("flowerGroup");
    SceneObject& startSide = Create("start", &cloakParent);
    SceneObject& endSide = Create("end", &cloakParent);
    SceneObject& cloakObject = Create("cube", &cloakParent);
    InvisibilityCloak& cloak = cloakObject.Attach<InvisibilityCloak>();
    platform::QuadRenderer& flower = Quad("flower");
    ParticleSystem& cloud = Quiet(Create("cloud"));
    ParticleSystem& stream = Quiet(Create("stream"));
    SceneObject& monarchObject = Create("monarch");
    Animator& monarch = monarchObject.Attach<Animator>();
    ButterflyAnimationScript& monarchEvents = monarchObject.Attach<ButterflyAnimationScript>();
};

TEST_F(ButterflyTest, CloudCloakFlightPoseAndPathInTurn) {
    Show();
    // The cloak is due 6 s after the showing. This wait stops at 5.9 s and the next one reaches
    // 6.1 s.
    Seconds(5.9f);
    EXPECT_EQ(cloakObject.LocalScale(), Vec3(0.4f, 0.5f, 0.4f)); // not yet
    Seconds(0.2f);
    EXPECT_LT(cloakObject.LocalScale().x, 0.4f);
    EXPECT_GT(cloakObject.LocalPosition().y, -0.184f);
    EXPECT_EQ(monarch.CurrentState(), "Wait");
    EXPECT_FALSE(flower.shadows);
    // The callback once the cube is below 0.1 wide: about 3 s on.
    Seconds(2.9f);
    EXPECT_EQ(monarch.CurrentState(), "Wait");
    Seconds(0.2f);
    EXPECT_TRUE(flower.shadows);
    EXPECT_EQ(monarch.CurrentState(), "Flight");
    // About 10.2 s: the flight began near 9.1 s and its moment comes 1 s in. The cube, 0.4 wide at
    // 6 s, has been gone since about 10 s.
    Seconds(1.0f); // the flight's marked moment: pose
    EXPECT_EQ(monarch.CurrentState(), "Posed");
    EXPECT_FALSE(stream.IsPlaying());
    // Gone after about 4 s, then it stops and disables itself.
    EXPECT_EQ(cloakObject.LocalScale(), Vec3::Zero());
    EXPECT_FALSE(cloak.Enabled());
    EXPECT_FLOAT_EQ(cloakObject.LocalPosition().y, 0.2f);
    Seconds(2.0f); // the pose's marked moment: the stream
    EXPECT_TRUE(stream.IsPlaying());
    // Posed is a loop of 4 s, so its moment at 2 s comes round again 6 s into the pose. This wait
    // is just long enough to include it.
    Seconds(4.0f); // a third marked moment does nothing
    EXPECT_EQ(monarch.CurrentState(), "Posed");
    EXPECT_TRUE(app.Errors().empty());
}

TEST_F(ButterflyTest, ACloudThatDiesFirstLeavesTheFlowerHidden) {
    // All particles are dead by about 3 s, well before the cloak is due at 6 s.
    cloud.startLifetime = 3.0f;
    Show();
    // Twice the usual delay, so a cloak that was merely late would show up here.
    Seconds(12.0f);
    EXPECT_EQ(cloakObject.LocalScale(), Vec3(0.4f, 0.5f, 0.4f));
    EXPECT_EQ(monarch.CurrentState(), "Wait");
    EXPECT_FALSE(flower.shadows);
}

TEST_F(ButterflyTest, HiddenDuringTheCloakAndShownAgainItAllStartsOver) {
    Show();
    // Two seconds into the cloak, with the cube about half its width and the monarch still
    // waiting.
    Seconds(8.0f);
    EXPECT_LT(cloakObject.LocalScale().x, 0.3f);
    Hide();
    // Checked before the scene is shown again, so it is hiding that puts the cube back.
    EXPECT_EQ(cloakObject.LocalPosition(), Vec3(0, -0.184f, 0));
    EXPECT_EQ(cloakObject.LocalScale(), Vec3(0.4f, 0.5f, 0.4f));
    EXPECT_FALSE(flower.shadows);
    Show();
    // The delay counts from zero again. Had the 8 s of the first showing been kept, the cube would
    // already be shrinking.
    Seconds(5.9f);
    EXPECT_EQ(cloakObject.LocalScale(), Vec3(0.4f, 0.5f, 0.4f));
    // 5.9 + 3.3 = 9.2 s, the time at which the first showing would have reached the flight too.
    Seconds(3.3f);
    EXPECT_EQ(monarch.CurrentState(), "Flight");
}

TEST_F(SceneTest, ButterfliesSoundFollowsTheButterfliesAlive) {
    SceneObject& cloudObject = Create("cloud");
    ParticleSystem& cloud = Quiet(cloudObject);
    cloud.startLifetime = 1.0f;
    SceneObject& streamObject = Create("stream");
    ParticleSystem& stream = Quiet(streamObject);
    stream.startLifetime = 1.0f;
    SceneObject& soundObject = Create("sound");
    platform::AudioSource& audio = Sound(soundObject, "Butterflies");
    ButterfliesSound& sound = soundObject.Attach<ButterfliesSound>();
    // The sound is given the objects that carry the systems, not the systems themselves.
    sound.particles = cloudObject;
    sound.particlesButterfliesPath = streamObject;
    Show();
    Frames(1);
    EXPECT_EQ(Plays("Butterflies"), 0); // the first showing plays nothing on enabling
    cloud.Emit(80);
    Frames(1);
    EXPECT_EQ(Plays("Butterflies"), 1);
    EXPECT_FLOAT_EQ(audio.Volume(), 1.0f);
    // Just over the particles' lifetime of 1 s, so none of the 80 is left.
    Seconds(1.1f); // all gone: stopped
    EXPECT_FALSE(audio.IsPlaying());
    stream.Emit(60);
    Frames(1); // only the stream: looped and softer
    EXPECT_EQ(Plays("Butterflies"), 2);
    EXPECT_FLOAT_EQ(audio.Volume(), 0.4f);
    EXPECT_TRUE(audio.loop);
    Hide();
    Show(); // shown again: full volume, once
    // One more than before. The softer volume and the loop left by the stream have to be undone as
    // well, or the new showing would begin with them.
    EXPECT_EQ(Plays("Butterflies"), 3);
    EXPECT_FLOAT_EQ(audio.Volume(), 1.0f);
    EXPECT_FALSE(audio.loop);
}

TEST_F(SceneTest, ParticleSoundPlaysEachTimeItsSystemGoesFromEmptyToSome) {
    SceneObject& splash = Create("splash");
    ParticleSystem& system = Quiet(splash);
    system.startLifetime = 0.5f;
    Sound(splash, "Splash");
    ParticleSound& sound = splash.Attach<ParticleSound>();
    // The system, its sound and the script share one object here, so the script is pointed at its
    // own object.
    sound.particles = splash;
    Show();
    Frames(2);
    system.Emit(5);
    // Short enough that the first five particles are still alive when the next five join them, so
    // the count never touches zero in between.
    Frames(5);
    system.Emit(5); // still some alive: no new sound
    // Outlasts the lifetime of 0.5 s, which empties the system. The next Emit is then a new rise
    // from nothing.
    Seconds(1.0f);
    EXPECT_EQ(Plays("Splash"), 1);
    system.Emit(5);
    Frames(2);
    EXPECT_EQ(Plays("Splash"), 2);
}

TEST_F(SceneTest, EagleHeronAndBellAnswerTheirClipsMoments) {
    SceneObject& eagle = Create("eagle");
    Sound(eagle, "EagleCall");
    eagle.Attach<EagleAnimation>();
    Animator& flight = eagle.Attach<Animator>();
    flight.AddClip(Clip("Soar", 2.0f, {{0.5f, "PlayEagleSound"}, {1.5f, "PlayEagleSound"}}, true));

    SceneObject& mangrove = Create("mangrove");
    SceneObject& heron = Create("heron", &mangrove);
    heron.Attach<GarzaBehaviour>();
    Animator& heronClip = heron.Attach<Animator>();
    heronClip.AddClip(Clip("Leave", 1.0f, {{0.5f, "DeactivateGarza"}}));
    // The heron switches its own object off and cannot bring itself back. The parent stays active
    // through that, and its script restores the heron at the next showing.
    mangrove.Attach<ManglarBehaviour>().garza = heron;

    SceneObject& bell = Create("bell");
    Sound(bell, "Bell");
    BellSound& ring = bell.Attach<BellSound>();
    Animator& swing = bell.Attach<Animator>();
    swing.AddClip(Clip("Ring", 1.0f, {{0.25f, "playSound"}}, true));

    Show();
    ring.playSound(); // before it has started: nothing
    EXPECT_EQ(Plays("Bell"), 0);
    // Two rounds of the bell's clip of 1 s, with strokes at 0.25 and 1.25 s. The eagle's longer
    // clip plays once in that time and passes both its moments.
    Seconds(2.0f);
    EXPECT_EQ(Plays("Bell"), 2);
    // The eagle's call restarts at each moment: stopped (once it has a sound to stop), then
    // played from the start.
    std::vector<platform::AudioEvent::Kind> calls;
    // The output records the bell's events in the same list, so the eagle's are picked out by clip
    // name.
    for (const platform::AudioEvent& e : audio->Events()) {
        if (e.clip == "EagleCall") {
            calls.push_back(e.kind);
        }
    }
    using K = platform::AudioEvent::Kind;
    // The first moment finds nothing to stop and only plays. The second, a second later, gives the
    // Stop and Play pair.
    EXPECT_EQ(calls, (std::vector<K>{K::Play, K::Stop, K::Play}));
    EXPECT_FALSE(heron.ActiveFlag()); // it left
    Hide();
    Show();
    EXPECT_TRUE(heron.ActiveFlag()); // and is there again
}

} // namespace
} // namespace scenetest

// 1000 back: in the rain forest of Calakmul a spider monkey calls from its branch; frightened, it
// flees up the tree as the jaguar leaps out of the shaking bushes; leaves fall; the jaguar lies
// down to rest.
#include "ar_scenes/JaguarSceneScript.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::Animator;
using platform::FrameTrack;
using platform::Interpolation;

namespace {

// Frame keys: each frame index from its time on.
FrameTrack FrameKeys(std::string path, Pictures frames, std::vector<platform::Keyframe> keys) {
    FrameTrack track;
    // The arguments come in by value, so moving them on spares a second copy of the frame and key
    // lists.
    track.path = std::move(path);
    track.frames = std::move(frames);
    track.keys = std::move(keys);
    return track;
}

// Builds the monkey's whole part as one clip: frames, position, scale and events run on the same
// clock, so shifting one time means shifting its partners. Frame 3, for example, comes at 5.2, the
// moment the position keys begin to climb.
AnimationClip MonkeyClip(const SceneArt& art) {
    AnimationClip clip;
    clip.name = "Trepar";
    clip.length = 8.0f;
    // Sitting, calling twice, scared, climbing, hanging in the crown and gone.
    clip.frameTracks.push_back(
        FrameKeys("Figura", art.Frames("Mono", 5),
                  {{0.0f, 0}, {1.6f, 1}, {2.8f, 0}, {3.6f, 1}, {4.8f, 2}, {5.2f, 3}, {6.6f, 4}}));
    // The two calls fall exactly on the switches to frame 1 and the scare on the switch to frame
    // 2. The hidden event comes at 6.8, when the shrinking starts, not at 7.6 when it ends.
    clip.events = {{1.6f, "MonkeySoundCallback"},
                   {3.6f, "MonkeySoundCallback"},
                   {4.8f, "MonkeyScaredCallback"},
                   {6.8f, "MonkeyHiddenCallback"}};
    // The empty path moves the object that carries the animator. The first key repeats the
    // position given to Standing in BuildJaguarScene, so change both together; the equal key at
    // 5.2 holds the monkey still until it climbs.
    MoveKeys(clip, "",
             {{0.0f, {0.36f, 0.205f, 0.105f}},
              {5.2f, {0.36f, 0.205f, 0.105f}},
              {6.6f, {0.3f, 0.33f, 0.105f}},
              {7.6f, {0.29f, 0.37f, 0.105f}}});
    // Scale stays zero for the first second, while the tree is still rising, so the monkey does
    // not hang in the air; it then grows to full size by 1.3.
    ScaleKeys(clip, "", {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.3f, 1.0f}, {6.8f, 1.0f}, {7.6f, 0.0f}});
    return clip;
}

// Adds the leap and the rest as two clips joined by a transition. The rest has to begin where the
// leap ends, at x 0.1 and z -0.02, or the jaguar would jump between them.
void JaguarClips(Animator& animator, const SceneArt& art) {
    AnimationClip attack;
    attack.name = "Ataque";
    attack.length = 3.2f;
    // Crouched in the bushes, the leap, the landing, the roar at the foot of the tree.
    attack.frameTracks.push_back(
        FrameKeys("Figura", art.Frames("Jaguar", 4), {{0.0f, 0}, {0.5f, 1}, {1.3f, 2}, {1.8f, 3}}));
    // The equal keys at 0 and 0.5 hold the crouch. The leap peaks at y 0.09 at 0.9 and is back on
    // the ground at 1.3, just when the landing frame appears.
    MoveKeys(attack, "",
             {{0.0f, {-0.2f, 0.0f, 0.04f}},
              {0.5f, {-0.2f, 0.0f, 0.04f}},
              {0.9f, {-0.06f, 0.09f, 0.01f}},
              {1.3f, {0.08f, 0.0f, -0.02f}},
              {3.2f, {0.1f, 0.0f, -0.02f}}});
    attack.events = {{0.15f, "JaguarAttackCallback"}, {3.0f, "JaguarRestCallback"}};
    animator.AddClip(std::move(attack));

    AnimationClip rest;
    rest.name = "Descanso";
    // Five frame keys 1.6 seconds apart fill the 8 seconds. The last and the first both show frame
    // 0, so it stays for 3.2 seconds across the loop's seam.
    rest.length = 8.0f;
    rest.loop = true;
    // Breathing slowly, lying down.
    rest.frameTracks.push_back(FrameKeys("Figura", art.Frames("JaguarRest", 2),
                                         {{0.0f, 0}, {1.6f, 1}, {3.2f, 0}, {4.8f, 1}, {6.4f, 0}}));
    MoveKeys(rest, "", {{0.0f, {0.1f, 0.0f, -0.02f}}});
    rest.events = {{0.3f, "JaguarRestSoundCallback"}};
    animator.AddClip(std::move(rest));
    // Clips are linked by name, so these strings must match the names set above.
    animator.AddTransition("Ataque", "Rest", "Descanso");
}

// Puts a looping sway on the bush's picture rather than on the bush itself, which leaves the bush
// object to the scene's rising clip. The bush needs a child called Figura, as the result of
// FindChild is used unchecked. The animator is returned so that the caller can switch it off.
Animator& Shaking(SceneObject& bush) {
    Animator& animator = bush.FindChild("Figura")->Attach<Animator>();
    AnimationClip shake;
    shake.name = "Agitar";
    shake.length = 0.5f;
    shake.loop = true;
    // The sway begins and ends at 0 degrees, so the loop closes without a jerk; it swings 5
    // degrees each way twice a second.
    shake.tracks.push_back(Keys("", AnimatedProperty::RotationZ,
                                {{0.0f, 0.0f}, {0.125f, 5.0f}, {0.375f, -5.0f}, {0.5f, 0.0f}}));
    animator.AddClip(std::move(shake));
    return animator;
}

} // namespace

// Builds each actor with its own animator and script, then hands them to JaguarSceneScript on the
// root. Object names matter here, because the clips find their targets by path.
BuiltScene BuildJaguarScene(SceneObject& slot) {
    const SceneArt art("1000G_Reverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaJaguar");
    Sound(root, "Jungle", true, true, built, 0.6f);

    Standing(root, "Selva", art.Get("Selva"), 0.95f, {0.0f, 0.0f, 0.19f});
    Standing(root, "Arbol", art.Get("Arbol"), 0.26f, {0.28f, 0.0f, 0.11f});

    SceneObject& monkeyObject =
        Standing(root, "Mono", art.Get("Mono_00"), 0.09f, {0.36f, 0.205f, 0.105f});
    Sound(monkeyObject, "Monkey", false, false, built);
    MonkeyScript& monkey = monkeyObject.Attach<MonkeyScript>();
    monkeyObject.Attach<Animator>().AddClip(MonkeyClip(art));

    // The jaguar waits behind the first bush, out of view until the monkey is scared.
    SceneObject& jaguarObject =
        Standing(root, "Jaguar", art.Get("Jaguar_00"), 0.3f, {-0.2f, 0.0f, 0.04f});
    Sound(jaguarObject, "JaguarRest", false, false, built);
    Sound(jaguarObject, "JaguarAttack", false, false, built);
    JaguarScript& jaguar = jaguarObject.Attach<JaguarScript>();
    Animator& jaguarAnimator = jaguarObject.Attach<Animator>();
    JaguarClips(jaguarAnimator, art);
    jaguarObject.SetActive(false);

    // This bush stands at almost the same x as the waiting jaguar but at z 0.02 against its 0.04,
    // nearer the front, so it covers the crouch. The second bush is close to the landing spot at x
    // 0.08.
    SceneObject& bushA =
        Standing(root, "Arbusto_00", art.Get("Arbusto_00"), 0.28f, {-0.18f, 0.0f, 0.02f});
    SceneObject& bushB =
        Standing(root, "Arbusto_01", art.Get("Arbusto_01"), 0.24f, {0.04f, 0.0f, -0.03f});
    Animator& shakeA = Shaking(bushA);
    Animator& shakeB = Shaking(bushB);
    // Both animators start disabled, so the bushes stand still at first; the scene script receives
    // them below.
    shakeA.SetEnabled(false);
    shakeB.SetEnabled(false);

    platform::ParticleSystem& leaves =
        Particles(root, "Hojas", {0.28f, 0.36f, 0.1f}, art.Get("Hoja_00"));
    leaves.frames = art.Frames("Hoja", 3);
    leaves.framesPerSecond = 0.0f;
    leaves.looping = false;
    // Over 2.5 seconds the burst of 18 and 6 leaves a second give about 33. With lives of up to 6
    // seconds, the last are gone about 8.5 seconds after the start.
    leaves.duration = 2.5f;
    leaves.rateOverTime = 6.0f;
    leaves.bursts = {{0.0f, 18}};
    leaves.shape.kind = platform::ParticleShape::Kind::Box;
    leaves.shape.size = {0.22f, 0.04f, 0.06f};
    leaves.startLifetime = {4.5f, 6.0f};
    leaves.startSpeed = {0.0f, 0.02f};
    leaves.shape.spread = 180.0f;
    leaves.startSize = {0.02f, 0.03f};
    leaves.startRotation = {0.0f, 360.0f};
    leaves.spin = {-90.0f, 90.0f};
    leaves.gravity = {0.0f, -0.06f, 0.0f};
    leaves.drag = 1.2f;
    leaves.flutter = {0.03f, 0.0f, 0.01f};
    leaves.flutterFrequency = 0.5f;
    leaves.fadeOut = 0.2f;

    JaguarSceneScript& scene = root.Attach<JaguarSceneScript>();
    scene.monkeyScript = monkey;
    scene.jaguarScript = jaguar;
    scene.jaguarAnimator = jaguarAnimator;
    scene.bushAnimators = {shakeA, shakeB};
    scene.leavesParticleSystem = leaves;

    // The forest stands up from the note.
    AnimationClip rise;
    rise.name = "Levantar";
    rise.length = 1.5f;
    // The starts are staggered and the last bush is up at 1.3, inside the clip's 1.5 seconds.
    rise.tracks = {PopUp("Selva", 0.0f, 1.0f), PopUp("Arbol", 0.2f, 1.2f),
                   PopUp("Arbusto_00", 0.4f, 1.2f), PopUp("Arbusto_01", 0.5f, 1.3f)};
    // The bushes froze where they were when the scene was hidden: they stand still, upright.
    rise.sample = [](SceneObject& scene, float time) {
        // The reset acts only on a sample at exactly 0; on later samples it would wipe out the
        // shaking.
        if (time != 0.0f) {
            return;
        }
        for (const char* bush : {"Arbusto_00/Figura", "Arbusto_01/Figura"}) {
            // Paths are resolved from the root, which carries this animator. A bush that is not
            // found is skipped.
            if (SceneObject* leaves = scene.FindChild(bush)) {
                leaves->SetLocalEuler({0.0f, 0.0f, 0.0f});
            }
        }
    };
    root.Attach<Animator>().AddClip(std::move(rise));
    return built;
}

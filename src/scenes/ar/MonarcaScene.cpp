// 100 back: the note is seen almost covered with butterflies resting on it; they disperse, the
// cube of butterflies that hides the milkweed flower rises and shrinks away, a monarch flies in,
// lands on the flower and opens and closes its wings; then more butterflies fly towards the
// arch-shaped window at the top of the note and pass through it to the front.
#include "ar_scenes/ButterfliesSound.h"
#include "ar_scenes/ButterflyAnimationScript.h"
#include "ar_scenes/ButterflyManager.h"
#include "ar_scenes/InvisibilityCloak.h"
#include "platform/anim/Animator.h"
#include "platform/scene3d/MeshRenderer.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::FrameTrack;

namespace {

// The flower's group is laid out so that the cloak's start height, -0.184, is the cube's middle
// and the cube reaches down to the note: the note's surface is at y = -0.634 in its units.
constexpr float flowerUnit = 0.25f;
constexpr float surface = -0.634f;
const Vec3 flowerAt{0.12f, -surface* flowerUnit, -0.03f};
// Where the monarch lands: its foot among the blossoms at the top of the flower, just in front of
// them, so that it sits on them rather than above them (in the scene's units).
const Vec3 landing{flowerAt.x, flowerAt.y + (surface + 0.57f) * flowerUnit, flowerAt.z - 0.012f};

void Butterflies(platform::ParticleSystem& p, const Pictures& frames) {
    p.frames = frames;
    p.framesPerSecond = 14.0f;
    p.pingPongFrames = true;
    p.startSize = {0.028f, 0.042f};
    p.flutter = {0.02f, 0.015f, 0.015f};
    p.flutterFrequency = 1.2f;
}

void MonarchClips(platform::Animator& animator, const Pictures& wings) {
    AnimationClip wait;
    wait.name = "Espera";
    wait.length = 1.0f;
    wait.loop = true;
    MoveKeys(wait, "", {{0.0f, {-0.8f, 0.45f, 0.1f}}});
    ScaleKeys(wait, "", {{0.0f, 0.0f}});
    wait.frameTracks.push_back(
        FrameTrack::Cycle("Figura", {wings.front(), wings.front()}, 1.0f, 0.0f, 1.0f));
    animator.AddClip(std::move(wait));

    AnimationClip fly;
    fly.name = "Vuelo";
    fly.length = 3.5f;
    MoveKeys(fly, "",
             {{0.0f, {-0.8f, 0.45f, 0.1f}},
              {1.5f, {-0.3f, 0.3f, 0.02f}},
              {2.8f, {landing.x - 0.05f, landing.y + 0.06f, landing.z}},
              {3.5f, landing}});
    ScaleKeys(fly, "", {{0.0f, 1.0f}});
    fly.frameTracks.push_back(FrameTrack::Cycle("Figura", wings, 18.0f, 0.0f, 3.5f, true));
    fly.events = {{3.5f, "StartNextAnimation"}};
    animator.AddClip(std::move(fly));

    AnimationClip pose;
    pose.name = "Posar";
    pose.length = 4.0f;
    pose.loop = true;
    MoveKeys(pose, "", {{0.0f, landing}});
    ScaleKeys(pose, "", {{0.0f, 1.0f}});
    // Opening and closing its wings, slowly, never quite shut.
    const Pictures opening(wings.begin(), wings.end() - 1);
    pose.frameTracks.push_back(FrameTrack::Cycle("Figura", opening, 2.0f, 0.0f, 4.0f, true));
    pose.events = {{2.5f, "StartNextAnimation"}};
    animator.AddClip(std::move(pose));

    animator.AddTransition("Espera", "Fly", "Vuelo");
    animator.AddTransition("", "Pose", "Posar");
    animator.AddTransition("", "Restart", "Espera");
}

} // namespace

BuiltScene BuildMonarcaScene(SceneObject& slot) {
    const SceneArt art("100G_Reverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaMonarca");
    Standing(root, "Bosque", art.Get("Bosque"), 0.96f, {0.0f, 0.0f, 0.2f});
    Standing(root, "Ventana", art.Get("Ventana"), 0.09f, {0.0f, 0.0f, 0.19f});
    const Pictures small = art.Frames("Mariposa", 4);

    // The cloud resting on the note, which rises and disperses.
    platform::ParticleSystem& cloud = Particles(root, "Nube", {0.0f, 0.006f, 0.0f}, small[0]);
    Butterflies(cloud, small);
    cloud.playOnEnable = true;
    cloud.looping = false;
    cloud.duration = 0.1f;
    cloud.bursts = {{0.0f, 260}};
    cloud.shape.kind = platform::ParticleShape::Kind::Box;
    cloud.shape.size = {1.0f, 0.005f, 0.42f};
    cloud.shape.spread = 80.0f;
    cloud.startSpeed = {0.01f, 0.04f};
    cloud.gravity = {0.0f, 0.018f, 0.0f};
    cloud.drag = 0.2f;
    cloud.startLifetime = {6.5f, 9.5f};
    cloud.fadeOut = 0.25f;

    // The flower and the cube of resting butterflies that hides it.
    SceneObject& group = Group(root, "Flor", flowerAt, {flowerUnit, flowerUnit, flowerUnit});
    Group(group, "Inicio", {0.0f, -0.184f, 0.0f});
    Group(group, "Fin", {0.0f, 0.3f, 0.0f});
    platform::QuadRenderer& flower =
        FigureOf(Standing(group, "Asclepia", art.Get("Flor"), 0.48f, {0.0f, surface, 0.0f}));
    SceneObject& cube = Group(group, "Manto", {0.0f, -0.184f, 0.0f}, {0.42f, 0.9f, 0.42f});
    platform::MeshRenderer& skin = cube.Attach<platform::MeshRenderer>();
    skin.mesh = std::make_shared<platform::Mesh>(platform::MakeBox({1, 1, 1}));
    skin.SetMainMaterial(PictureMaterial("Manto", art.Get("Manto"), figureQueue));
    skin.OwnMaterial().cullBackFace = true;
    InvisibilityCloak& cloak = cube.Attach<InvisibilityCloak>();
    cloak.startSide = *group.FindChild("Inicio");
    cloak.endSide = *group.FindChild("Fin");

    // The monarch.
    const Pictures wings = art.Frames("Monarca", 5);
    SceneObject& monarch = Standing(root, "Monarca", wings[0], 0.12f, {-0.8f, 0.45f, 0.1f});
    monarch.SetLocalScale(Vec3::Zero());
    platform::Animator& monarchAnimator = monarch.Attach<platform::Animator>();
    MonarchClips(monarchAnimator, wings);
    ButterflyAnimationScript& monarchEvents = monarch.Attach<ButterflyAnimationScript>();

    // The stream from the flower to the window and through it.
    platform::ParticleSystem& stream = Particles(root, "Camino", {}, small[0]);
    Butterflies(stream, small);
    stream.duration = 5.0f;
    // Enough at once (more than 50) that the butterflies' sound keeps playing.
    stream.rateOverTime = 15.0f;
    stream.startLifetime = {4.0f, 5.0f};
    stream.path = {{flowerAt.x, 0.1f, flowerAt.z},
                   {-0.1f, 0.16f, 0.05f},
                   {0.0f, 0.09f, 0.19f},
                   {0.0f, 0.14f, 0.33f}};
    stream.pathSpread = 0.04f;
    stream.fadeOut = 0.15f;

    SceneObject& sound = Group(root, "Sonido");
    Sound(sound, "Butterflies", false, false, built);
    ButterfliesSound& follow = sound.Attach<ButterfliesSound>();
    follow.particles = cloud.Object();
    follow.particlesButterfliesPath = stream.Object();

    ButterflyManager& manager = root.Attach<ButterflyManager>();
    manager.invisibilityCloak = cloak;
    manager.butterflyParticles = cloud;
    manager.butterflyPathParticles = stream;
    manager.butterflyAnimator = monarchAnimator;
    manager.butterflyAnimationScript = monarchEvents;
    manager.flowerRenderer = flower;

    AnimationClip rise;
    rise.name = "Levantar";
    rise.length = 1.5f;
    rise.tracks = {PopUp("Bosque", 0.0f, 1.2f), PopUp("Ventana", 0.3f, 1.2f)};
    root.Attach<platform::Animator>().AddClip(std::move(rise));
    return built;
}

// 50 back: the canals of Xochimilco: a canoe waits between two chinampas with their maize and
// ahuejote willows, small axolotls swimming round it; after a pause the whole scene shakes and
// rises, the canoe glides away and the axolotls sink out of view; then a large axolotl comes up
// in their place. Water and birds, and the axolotls' bubbles.
#include "ar_scenes/TextureOffset.h"
#include "ar_scenes/XochimilcoManager.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::FrameTrack;
using platform::Interpolation;

namespace {

// The manager moves by fixed steps per frame (0.02 of its own units): its scene is laid out in
// tenths of the note's width, so that a step is a fiftieth of a tenth.
constexpr float unit = 0.1f;

// When the manager's course has sunk the axolotls (9 s of waiting, the shakes, the rise, the
// canoe's crossing and the sinking, at 60 frames a second).
constexpr float largeAxolotlAt = 20.5f;

Vec3 Units(Vec3 note) {
    return note * (1.0f / unit);
}

} // namespace

BuiltScene BuildXochimilcoScene(SceneObject& slot) {
    const SceneArt art("50G_Reverso");
    BuiltScene built;
    SceneObject& scale = Group(slot, "Escala", {}, {unit, unit, unit});
    SceneObject& root = Group(scale, "EscenaXochimilco");

    platform::QuadRenderer& water =
        Lying(root, "Agua", art.Get("Agua"), 10.0f, 4.4f, Units({0.0f, 0.002f, 0.0f}), groundQueue,
              Color(1.0f, 1.0f, 1.0f, 0.75f));
    water.Object().Attach<TextureOffset>().scrollSpeed = -0.02f;
    const Pictures banks = art.Frames("Chinampa", 2);
    Standing(root, "Chinampa_00", banks[0], 9.0f, Units({0.0f, 0.0f, 0.11f}));
    Standing(root, "Chinampa_01", banks[1], 9.0f, Units({0.03f, 0.0f, -0.17f}));

    const Pictures paddling = art.Frames("Cayuco", 4);
    SceneObject& canoe = Standing(root, "Cayuco", paddling[0], 3.2f, Units({0.2f, 0.0f, -0.02f}));
    AnimationClip stroke;
    stroke.name = "Remar";
    stroke.length = 2.0f;
    stroke.loop = true;
    stroke.frameTracks.push_back(FrameTrack::Cycle("Figura", paddling, 4.0f, 0.0f, 2.0f, true));
    canoe.Attach<platform::Animator>().AddClip(std::move(stroke));

    SceneObject& swarmObject = Group(root, "Ajolotes", Units({0.0f, 0.0f, -0.02f}));
    platform::ParticleSystem& swarm =
        Particles(swarmObject, "Enjambre", Units({0.0f, 0.015f, 0.0f}), art.Get("Ajolote_00"));
    swarm.playOnEnable = true;
    swarm.frames = art.Frames("Ajolote", 4);
    swarm.framesPerSecond = 6.0f;
    swarm.bursts = {{0.0f, 14}};
    swarm.rateOverTime = 2.0f;
    swarm.shape.kind = platform::ParticleShape::Kind::Box;
    swarm.shape.size = Units({0.8f, 0.01f, 0.12f});
    swarm.shape.direction = Vec3::Right();
    swarm.shape.spread = 180.0f;
    swarm.startSpeed = {0.1f, 0.25f};
    swarm.gravity = {0.0f, 0.0f, 0.0f};
    swarm.startLifetime = {5.0f, 8.0f};
    swarm.startSize = {0.35f, 0.5f};
    swarm.flutter = {0.2f, 0.05f, 0.15f};
    swarm.flutterFrequency = 0.4f;
    swarm.fadeIn = 0.1f;
    swarm.fadeOut = 0.15f;
    Sound(swarmObject, "Axolotl", true, true, built, 0.6f);

    SceneObject& large = Standing(root, "AjoloteGrande", art.Get("AjoloteGrande_00"), 4.4f,
                                  Units({0.0f, 0.0f, -0.05f}));
    large.SetActive(false);

    XochimilcoManager& manager = root.Attach<XochimilcoManager>();
    manager.finalAllYPos = {0.0f, 0.5f, 0.0f};
    manager.finalCayucoPos = Units({-0.7f, 0.0f, 0.0f});
    manager.finalParticulasAjolotesPos = {0.0f, -1.5f, 0.0f};
    manager.shakePosF = {-0.25f, -0.1f, -0.25f};
    manager.shakePosS = {0.25f, 0.1f, 0.25f};
    manager.numberZShakes = 20;
    manager.cayuco = canoe;
    manager.particulasAjolotes = swarmObject;
    manager.audioXochimilco = Sound(root, "Canals", true, true, built, 0.8f);
    manager.audioAjolote = *swarmObject.FindComponent<platform::AudioSource>();

    AnimationClip course;
    course.name = "Canales";
    course.length = largeAxolotlAt + 8.0f;
    course.tracks = {PopUp("Chinampa_00", 0.0f, 1.4f), PopUp("Chinampa_01", 0.3f, 1.7f),
                     PopUp("Cayuco", 0.8f, 2.0f),
                     Keys("AjoloteGrande", AnimatedProperty::Active,
                          {{0.0f, 0.0f}, {largeAxolotlAt, 1.0f}}, Interpolation::Step),
                     Keys("AjoloteGrande/Figura", AnimatedProperty::Alpha,
                          {{largeAxolotlAt, 0.0f}, {largeAxolotlAt + 1.2f, 1.0f}})};
    // The large axolotl comes up out of the water and swims in place.
    MoveKeys(course, "AjoloteGrande",
             {{largeAxolotlAt, Units({0.0f, -0.06f, -0.05f})},
              {largeAxolotlAt + 1.5f, Units({0.0f, 0.0f, -0.05f})}});
    course.frameTracks.push_back(FrameTrack::Cycle("AjoloteGrande/Figura",
                                                   art.Frames("AjoloteGrande", 4), 5.0f,
                                                   largeAxolotlAt, course.length, true));
    root.Attach<platform::Animator>().AddClip(std::move(course));
    return built;
}

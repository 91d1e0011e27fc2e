// 500 front: the palace and the crowd stand up from the note; the carriage of the president's
// entry into Mexico City in 1867 rises and rolls in drawn by its horses; the crowd cheers and
// tricolour confetti falls amid applause.
#include "ar_scenes/ParticleSound.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::FrameTrack;

namespace {

const Color green = Color::FromBytes(0, 120, 70);
const Color red = Color::FromBytes(206, 30, 44);

void Confetti(platform::ParticleSystem& p, float size, int rate) {
    p.playOnEnable = true;
    p.duration = 4.0f;
    p.rateOverTime = static_cast<float>(rate);
    p.bursts = {{0.0f, rate * 2}};
    p.shape.kind = platform::ParticleShape::Kind::Box;
    p.shape.size = {1.0f, 0.02f, 0.4f};
    p.startSpeed = {0.0f, 0.03f};
    p.shape.direction = -Vec3::Up();
    p.shape.spread = 40.0f;
    p.startLifetime = {3.5f, 4.5f};
    p.startSize = {size * 0.7f, size};
    p.startRotation = {0.0f, 360.0f};
    p.spin = {-300.0f, 300.0f};
    p.startColors = {green, Color::White(), red};
    p.gravity = {0.0f, -0.12f, 0.0f};
    p.drag = 1.5f;
    p.flutter = {0.02f, 0.0f, 0.015f};
    p.flutterFrequency = 1.3f;
    p.fadeOut = 0.15f;
}

} // namespace

BuiltScene BuildEntradaScene(SceneObject& slot) {
    const SceneArt art("500G_Anverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaEntrada");
    Sound(root, "Crowd", true, true, built, 0.7f);

    Standing(root, "Palacio", art.Get("Palacio"), 0.96f, {0.0f, 0.0f, 0.17f});
    Standing(root, "Publico_00", art.Get("Publico_00"), 0.44f, {-0.27f, 0.0f, 0.07f});
    Standing(root, "Publico_01", art.Get("Publico_01"), 0.44f, {0.27f, 0.0f, 0.07f});
    const Pictures carriage = art.Frames("Carruaje", 4);
    Standing(root, "Carruaje", carriage[0], 0.46f, {-0.22f, 0.0f, -0.08f});

    SceneObject& festivity = Group(root, "Festejo", {0.0f, 0.42f, 0.0f});
    Confetti(Particles(festivity, "Confeti", {}, art.Get("Confeti")), 0.018f, 50);
    Confetti(Particles(festivity, "Serpentinas", {}, art.Get("Serpentina")), 0.035f, 10);
    // The applause comes with the first confetti.
    Sound(*festivity.FindChild("Confeti"), "Applause", false, false, built);
    festivity.FindChild("Confeti")->Attach<ParticleSound>().particles =
        *festivity.FindChild("Confeti");

    AnimationClip course;
    course.name = "Entrada";
    course.length = 14.0f;
    course.tracks = {PopUp("Palacio", 0.0f, 1.2f), PopUp("Publico_00", 0.4f, 1.6f),
                     PopUp("Publico_01", 0.6f, 1.8f), PopUp("Carruaje", 1.4f, 3.0f),
                     ShownFrom("Festejo", 8.5f)};
    // The carriage rises, then rolls along the front of the palace, the horses trotting.
    ScaleKeys(course, "Carruaje", {{0.0f, 0.0f}, {1.4f, 0.3f}, {3.0f, 1.0f}});
    MoveKeys(course, "Carruaje",
             {{0.0f, {-0.22f, 0.0f, -0.08f}},
              {3.0f, {-0.22f, 0.0f, -0.08f}},
              {10.0f, {0.2f, 0.0f, -0.06f}}});
    course.frameTracks.push_back(FrameTrack::Cycle("Carruaje/Figura", carriage, 8.0f, 3.0f, 10.0f));
    festivity.SetActive(false);
    root.Attach<platform::Animator>().AddClip(std::move(course));
    return built;
}

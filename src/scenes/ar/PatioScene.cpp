// 100 front: the Colegio de San Ildefonso: its outer façade stands up, then fades to show the
// inner courtyard with its three floors of arches and corridors round the paved court; butterflies
// come in through the arch-shaped window and fly about the courtyard; period music plays, with
// its pause and continue buttons.
#include "ar_scenes/AudioPlay.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::Interpolation;

BuiltScene BuildPatioScene(SceneObject& slot) {
    const SceneArt art("100G_Anverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaPatio");
    // AudioPlay starts the music when it starts; every later showing starts it on enabling.
    Sound(root, "PeriodMusic", true, true, built, 0.8f);
    root.Attach<AudioPlay>();

    Lying(root, "Piso", art.Get("Piso"), 0.6f, 0.3f, {0.0f, 0.002f, 0.0f});
    Standing(root, "PatioFondo", art.Get("PatioFondo"), 0.62f, {0.0f, 0.0f, 0.15f});
    SceneObject& left =
        Standing(root, "PatioIzquierdo", art.Get("PatioLado"), 0.3f, {-0.31f, 0.0f, 0.0f});
    left.SetLocalEuler({0.0f, 90.0f, 0.0f});
    SceneObject& right =
        Standing(root, "PatioDerecho", art.Get("PatioLado"), 0.3f, {0.31f, 0.0f, 0.0f});
    right.SetLocalEuler({0.0f, -90.0f, 0.0f});
    Standing(root, "Ventana", art.Get("Ventana"), 0.09f, {0.0f, 0.2f, 0.145f});
    Standing(root, "Fachada", art.Get("Fachada"), 0.7f, {0.0f, 0.0f, -0.17f});

    // Butterflies coming through the window into the courtyard and flying about it.
    platform::ParticleSystem& butterflies =
        Particles(root, "Mariposas", {}, art.Get("Mariposa_00"));
    butterflies.playOnEnable = true;
    butterflies.frames = art.Frames("Mariposa", 4);
    butterflies.framesPerSecond = 14.0f;
    butterflies.pingPongFrames = true;
    butterflies.rateOverTime = 4.0f;
    butterflies.startLifetime = {7.0f, 9.0f};
    butterflies.path = {{0.0f, 0.32f, 0.35f},   {0.0f, 0.235f, 0.15f}, {0.12f, 0.16f, 0.05f},
                        {-0.15f, 0.1f, -0.02f}, {0.05f, 0.14f, 0.08f}, {-0.05f, 0.3f, 0.1f}};
    butterflies.pathSpread = 0.035f;
    butterflies.startSize = {0.035f, 0.05f};
    butterflies.flutter = {0.015f, 0.02f, 0.01f};
    butterflies.flutterFrequency = 1.1f;
    butterflies.fadeIn = 0.05f;
    butterflies.fadeOut = 0.1f;
    butterflies.Object().SetActive(false);

    AnimationClip course;
    course.name = "Patio";
    course.length = 8.0f;
    course.tracks = {PopUp("Fachada", 0.0f, 1.2f),
                     PopUp("PatioFondo", 1.5f, 2.8f),
                     PopUp("PatioIzquierdo", 1.8f, 3.0f),
                     PopUp("PatioDerecho", 2.0f, 3.2f),
                     PopUp("Ventana", 2.8f, 3.6f),
                     Keys("Fachada/Figura", AnimatedProperty::Alpha, {{2.5f, 1.0f}, {4.0f, 0.0f}}),
                     Keys("Fachada", AnimatedProperty::Active, {{0.0f, 1.0f}, {4.0f, 0.0f}},
                          Interpolation::Step),
                     ShownFrom("Mariposas", 4.5f)};
    root.Attach<platform::Animator>().AddClip(std::move(course));
    return built;
}

// 1000 front: the Revolution's train crosses the note again and again on its rails, smoke
// trailing from the locomotive, revolutionaries on the wagons' roofs; the prickly pears by the
// track drift past as it goes, hills behind.
#include "ar_scenes/AnimatedPlane.h"
#include "ar_scenes/MovableObject.h"
#include "ar_scenes/MovableVegetation.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimationClip;

namespace {

void Rolling(SceneObject& car, const Pictures& frames) {
    AnimatedPlane& wheels = car.FindChild("Figura")->Attach<AnimatedPlane>();
    wheels.frames = frames;
    wheels.fps = 10.0f;
}

} // namespace

BuiltScene BuildTrenScene(SceneObject& slot) {
    const SceneArt art("1000G_Anverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaTren");
    Standing(root, "Cerros", art.Get("Cerros"), 0.9f, {0.0f, 0.0f, 0.2f});
    Lying(root, "Vias", art.Get("Vias"), 1.1f, 0.05f, {0.0f, 0.003f, 0.0f});

    // The conveyor's markers: the train comes in on the left and leaves on the right.
    Group(root, "Entrada", {-0.95f, 0.0f, 0.0f});
    Group(root, "Salida", {0.95f, 0.0f, 0.0f});
    SceneObject& train = Group(root, "Tren", {-0.55f, 0.0f, 0.0f});
    const Pictures engine = art.Frames("Locomotora", 4);
    const Pictures wagon = art.Frames("Vagon", 4);
    Rolling(Standing(train, "Locomotora", engine[0], 0.3f, {0.2f, 0.0f, 0.0f}), engine);
    Rolling(Standing(train, "Vagon_0", wagon[0], 0.25f, {-0.07f, 0.0f, 0.0f}), wagon);
    Rolling(Standing(train, "Vagon_1", wagon[0], 0.25f, {-0.33f, 0.0f, 0.0f}), wagon);
    Sound(train, "Train", true, true, built);
    MovableObject& run = train.Attach<MovableObject>();
    run.frontSide = *root.FindChild("Entrada");
    run.backSide = *root.FindChild("Salida");
    run.speed = 0.0025f;

    // Smoke left behind in the air as the train moves on.
    platform::ParticleSystem& smoke =
        Particles(train, "Humo", {0.31f, 0.135f, 0.0f}, art.Get("Humo"), airQueue);
    smoke.playOnEnable = true;
    smoke.worldSpace = true;
    smoke.rateOverTime = 9.0f;
    smoke.startSpeed = {0.03f, 0.06f};
    smoke.shape.spread = 20.0f;
    smoke.startLifetime = {1.8f, 2.6f};
    smoke.startSize = {0.02f, 0.03f};
    smoke.endSize = 3.5f;
    smoke.gravity = {0.0f, 0.02f, 0.0f};
    smoke.fadeOut = 0.6f;
    smoke.startColors = {Color(0.85f, 0.84f, 0.83f, 0.8f)};

    // The prickly pears by the track, drifting by for a while at each showing.
    Group(root, "Delante", {-0.6f, 0.0f, -0.13f});
    Group(root, "Detras", {0.6f, 0.0f, -0.13f});
    const Pictures cacti = art.Frames("Nopal", 2);
    for (int i = 0; i < 3; ++i) {
        SceneObject& cactus = Standing(root, "Nopal_" + std::to_string(i), cacti[i % 2], 0.08f,
                                       {-0.4f + 0.35f * i, 0.0f, -0.13f});
        MovableVegetation& drift = cactus.Attach<MovableVegetation>();
        drift.frontSide = *root.FindChild("Delante");
        drift.backSide = *root.FindChild("Detras");
        drift.speed = 0.0015f;
    }

    AnimationClip rise;
    rise.name = "Levantar";
    rise.length = 1.5f;
    rise.tracks = {PopUp("Cerros", 0.0f, 1.2f), PopUp("Nopal_0", 0.3f, 1.0f),
                   PopUp("Nopal_1", 0.4f, 1.1f), PopUp("Nopal_2", 0.5f, 1.2f)};
    root.Attach<platform::Animator>().AddClip(std::move(rise));
    return built;
}

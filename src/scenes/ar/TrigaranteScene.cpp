// 20 front: the flag of the Three Guarantees and the national flag stand up and wave; the army
// marches in to the drums and passes under the triumphal arch at the centre of the note, where
// an expectant crowd waits and cheers.
#include "ar_scenes/AnimatedPlane.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::FrameTrack;
using platform::Interpolation;

namespace {

SceneObject& Flag(SceneObject& root, std::string name, const Pictures& frames, float x) {
    SceneObject& flag = Standing(root, name, frames[0], 0.17f, {x, 0.0f, -0.07f});
    AnimatedPlane& wave = flag.FindChild("Figura")->Attach<AnimatedPlane>();
    wave.frames = frames;
    wave.fps = 7.0f;
    return flag;
}

} // namespace

BuiltScene BuildTrigaranteScene(SceneObject& slot) {
    const SceneArt art("20G_Anverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaTrigarante");
    Sound(root, "Crowd", true, true, built, 0.6f);

    Flag(root, "BanderaTrigarante", art.Frames("BanderaTrigarante", 4), -0.43f);
    Flag(root, "BanderaNacional", art.Frames("BanderaNacional", 4), 0.35f);
    Standing(root, "Arco", art.Get("Arco"), 0.3f, {0.0f, 0.0f, 0.1f});
    Standing(root, "Multitud_00", art.Get("Multitud_00"), 0.36f, {-0.29f, 0.0f, 0.09f});
    Standing(root, "Multitud_01", art.Get("Multitud_01"), 0.36f, {0.29f, 0.0f, 0.09f});

    const Pictures marching = art.Frames("Ejercito", 4);
    SceneObject& army = Standing(root, "Ejercito", marching[0], 0.34f, {-0.85f, 0.0f, -0.01f});
    Sound(army, "March", true, true, built);
    army.SetActive(false);

    AnimationClip course;
    course.name = "Entrada";
    course.length = 15.0f;
    course.tracks = {PopUp("BanderaTrigarante", 0.0f, 1.0f), PopUp("BanderaNacional", 0.3f, 1.3f),
                     PopUp("Arco", 0.8f, 2.0f), PopUp("Multitud_00", 1.2f, 2.4f),
                     PopUp("Multitud_01", 1.4f, 2.6f)};
    // The column marches from the left to the arch, then under it into the city, growing
    // smaller and fading as it goes.
    MoveKeys(course, "Ejercito",
             {{0.0f, {-0.85f, 0.0f, -0.01f}},
              {3.0f, {-0.85f, 0.0f, -0.01f}},
              {11.0f, {-0.04f, 0.0f, -0.01f}},
              {13.0f, {0.02f, 0.0f, 0.09f}}},
             Interpolation::Linear);
    ScaleKeys(course, "Ejercito", {{11.0f, 1.0f}, {13.0f, 0.45f}});
    course.tracks.push_back(
        Keys("Ejercito/Figura", AnimatedProperty::Alpha, {{11.5f, 1.0f}, {13.0f, 0.0f}}));
    course.tracks.push_back(Keys("Ejercito", AnimatedProperty::Active,
                                 {{0.0f, 0.0f}, {3.0f, 1.0f}, {13.0f, 0.0f}}, Interpolation::Step));
    course.frameTracks.push_back(FrameTrack::Cycle("Ejercito/Figura", marching, 6.0f, 3.0f, 13.0f));
    root.Attach<platform::Animator>().AddClip(std::move(course));
    return built;
}

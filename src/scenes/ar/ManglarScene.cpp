// 20 back: the mangrove of Sian Ka'an over its water: a heron flies in and perches on a mangrove
// branch until the crocodile, lying where the note prints it, snaps its jaws in a splash and
// frightens it away; birds and lapping water all along.
#include "ar_scenes/AnimatedPlaneDelayed.h"
#include "ar_scenes/GarzaBehaviour.h"
#include "ar_scenes/ManglarBehaviour.h"
#include "ar_scenes/ParticleSound.h"
#include "ar_scenes/TextureOffset.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::FrameTrack;
using platform::Interpolation;

namespace {

// The heron's course: it flies in, perches, looks up at the snap, flies off and leaves.
constexpr float perchAt = 4.0f;
// The heron's look up, the splash's wait, the drops and the jaws are all timed from this value, so
// changing it moves them together.
constexpr float snapAt = 9.0f;
// A quarter of a second after the snap, which is how long the startled picture shows. The four
// times must stay in rising order and below the clip's 14 seconds.
constexpr float offAt = 9.25f;
constexpr float goneAt = 12.5f;
const Vec3 perch{0.37f, 0.205f, 0.12f};

// The heron is a group with two pictures, one flying and one perched. The clip moves the group and
// swaps the pictures, so both share one course.
AnimationClip HeronClip(const SceneArt& art) {
    AnimationClip clip;
    clip.name = "Garza";
    clip.length = 14.0f;
    // The two equal perch keys keep the heron in place from 4 to 9.25 seconds; without the second
    // it would start drifting off on landing.
    MoveKeys(clip, "",
             {{0.0f, {-0.8f, 0.45f, 0.0f}},
              {perchAt, perch},
              {offAt, perch},
              {goneAt, {0.95f, 0.7f, 0.2f}}});
    // This track and the next switch at the same times with opposite values, so just one picture
    // is active at any moment. Step makes each change at once instead of blending between 0 and 1.
    clip.tracks.push_back(Keys("Vuelo", AnimatedProperty::Active,
                               {{0.0f, 1.0f}, {perchAt, 0.0f}, {offAt, 1.0f}},
                               Interpolation::Step));
    clip.tracks.push_back(Keys("Posada", AnimatedProperty::Active,
                               {{0.0f, 0.0f}, {perchAt, 1.0f}, {offAt, 0.0f}},
                               Interpolation::Step));
    const Pictures wings = art.Frames("Garza", 4);
    // One track carries both flights: 9 pictures a second coming in and 11 leaving. Appending the
    // second set keeps the key times rising, and the gap from 4 to 9.25 falls while this picture
    // is inactive.
    FrameTrack flight = FrameTrack::Cycle("Vuelo", wings, 9.0f, 0.0f, perchAt, true);
    const FrameTrack away = FrameTrack::Cycle("Vuelo", wings, 11.0f, offAt, clip.length, true);
    flight.keys.insert(flight.keys.end(), away.keys.begin(), away.keys.end());
    clip.frameTracks.push_back(std::move(flight));
    FrameTrack standing;
    standing.path = "Posada";
    standing.frames = art.Frames("GarzaPosada", 2);
    // Frame 1 takes over at the snap and is seen until offAt, when the perched picture is switched
    // off.
    standing.keys = {{0.0f, 0.0f}, {snapAt, 1.0f}};
    clip.frameTracks.push_back(std::move(standing));
    clip.events = {{goneAt, "DeactivateGarza"}};
    return clip;
}

} // namespace

// Two animators run side by side, one on the root and one on the heron, each with a 14 second
// clip. Their times agree only because both use the constants above, so keep the lengths equal
// too.
BuiltScene BuildManglarScene(SceneObject& slot) {
    const SceneArt art("20G_Reverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaManglar");

    // The water lies 0.002 above the note's plane so that the two surfaces do not coincide, and
    // its alpha of 0.7 lets the note show through.
    platform::QuadRenderer& water =
        Lying(root, "Agua", art.Get("Agua"), 1.0f, 0.44f, {0.0f, 0.002f, 0.0f}, groundQueue,
              Color(1.0f, 1.0f, 1.0f, 0.7f));
    water.Object().Attach<TextureOffset>().scrollSpeed = 0.015f;
    Sound(water.Object(), "Mangrove", true, true, built, 0.7f);

    Standing(root, "Mangle_00", art.Get("Mangle_00"), 0.36f, {-0.24f, 0.0f, 0.1f});
    Standing(root, "Mangle_01", art.Get("Mangle_01"), 0.34f, {0.26f, 0.0f, 0.12f});

    // The crocodile stays where it lies; only its jaws move.
    const Pictures jaws = art.Frames("Cocodrilo", 3);
    SceneObject& crocodile = Standing(root, "Cocodrilo", jaws[0], 0.42f, {0.12f, 0.0f, -0.12f});
    // Splash and drops are children of the crocodile, so their offsets are relative to it: x 0.2
    // here is 0.32 in the scene. Their small negative z sets them just in front of its picture.
    SceneObject& splash = Group(crocodile, "Salpicadura", {0.2f, 0.0f, -0.005f});
    platform::QuadRenderer& splashQuad =
        FigureOf(Standing(splash, "Ola", art.Get("Salpicadura_00"), 0.16f, {}, figureQueue + 5));
    // The wait set below comes to 9 x 60 = 540 rendered frames. It is counted apart from the
    // clips' time, which is why the course clip has to restart it.
    AnimatedPlaneDelayed& once = splashQuad.Object().Attach<AnimatedPlaneDelayed>();
    once.frames = art.Frames("Salpicadura", 6);
    // Rendered frames of the scene before the snap, at the screen's 60 a second.
    once.wait = static_cast<int>(snapAt * 60.0f);
    platform::ParticleSystem& drops =
        Particles(crocodile, "Gotas", {0.2f, 0.03f, -0.01f}, art.Get("Gota"));
    // Playing on enable lets the course clip set off the drops simply by making their object
    // active at the snap.
    drops.playOnEnable = true;
    drops.looping = false;
    drops.duration = 0.2f;
    drops.bursts = {{0.0f, 30}};
    drops.startSpeed = {0.15f, 0.35f};
    drops.shape.spread = 35.0f;
    drops.startLifetime = {0.8f, 1.2f};
    drops.startSize = {0.008f, 0.016f};
    drops.gravity = {0.0f, -0.8f, 0.0f};
    drops.fadeOut = 0.3f;
    Sound(*crocodile.FindChild("Gotas"), "Splash", false, false, built);
    crocodile.FindChild("Gotas")->Attach<ParticleSound>().particles = *crocodile.FindChild("Gotas");
    // Switched off last, once the sound and its script are attached, and in agreement with the
    // clip's key of 0 at the start.
    crocodile.FindChild("Gotas")->SetActive(false);

    SceneObject& heron = Group(root, "Garza", {-0.8f, 0.45f, 0.0f});
    const float flyingWidth = 0.2f;
    Upright(heron, "Vuelo", art.Get("Garza_00"), flyingWidth, {});
    platform::QuadRenderer& standing =
        Upright(heron, "Posada", art.Get("GarzaPosada_00"), 0.08f, {});
    // Raises the perched picture by half its height so that its foot, not its middle, sits at the
    // group's origin and so on the perch. With an aspect of 2, a width of 0.08 gives a height of
    // 0.16 and a lift of 0.08.
    standing.Object().SetLocalPosition(
        {0.0f, 0.08f * AspectOf(art.Get("GarzaPosada_00")) * 0.5f, 0.0f});
    standing.Object().SetActive(false);
    heron.Attach<GarzaBehaviour>();
    heron.Attach<platform::Animator>().AddClip(HeronClip(art));
    root.Attach<ManglarBehaviour>().garza = heron;

    AnimationClip course;
    course.name = "Manglar";
    course.length = 14.0f;
    course.tracks = {PopUp("Mangle_00", 0.0f, 1.2f), PopUp("Mangle_01", 0.3f, 1.5f),
                     PopUp("Cocodrilo", 0.6f, 1.8f),
                     Keys("Cocodrilo/Gotas", AnimatedProperty::Active,
                          {{0.0f, 0.0f}, {snapAt, 1.0f}}, Interpolation::Step)};
    FrameTrack snap;
    snap.path = "Cocodrilo/Figura";
    snap.frames = jaws;
    // The jaws change at 8.7, reach frame 2 at 8.9, go back to frame 1 at 9.15 and rest again at
    // 9.5, so the snap itself falls within frame 2.
    snap.keys = {
        {0.0f, 0}, {snapAt - 0.3f, 1}, {snapAt - 0.1f, 2}, {snapAt + 0.15f, 1}, {snapAt + 0.5f, 0}};
    course.frameTracks.push_back(std::move(snap));
    // Each showing plays the splash again: its flip-book counts from here.
    course.sample = [](SceneObject& scene, float time) {
        // Only a sample at exactly 0 restarts the splash; doing it on later samples would keep
        // setting the count back to zero.
        if (time != 0.0f) {
            return;
        }
        SceneObject* wave = scene.FindChild("Cocodrilo/Salpicadura/Ola");
        if (wave == nullptr) {
            return;
        }
        SceneObject* picture = wave->FindChild("Figura");
        // The flip-book switched its own object off when it last ended.
        if (picture != nullptr) {
            picture->SetActive(true);
        }
        if (auto* flip = picture ? picture->FindComponent<AnimatedPlaneDelayed>() : nullptr) {
            // All three fields are reset together, so the full wait is counted again and the
            // flip-book begins at its first picture.
            flip->framesPassed = 0;
            flip->frameIndex = 0;
            flip->start = true;
            if (auto* quad = picture->FindComponent<platform::QuadRenderer>()) {
                // The object was made active just above, so its quad is turned off to keep an old
                // picture from showing during the wait.
                quad->SetEnabled(false);
            }
        }
    };
    root.Attach<platform::Animator>().AddClip(std::move(course));
    return built;
}

// 500 back: the ocean of El Vizcaíno over the note: rows of waves, the grey whale and her calf
// swimming and blowing, gulls, the sun's glitter on the water; the sea and the whale's song.
#include "ar_scenes/AnimatedPlane.h"
#include "ar_scenes/AnimatedProjector.h"
#include "ar_scenes/SetRenderQueue.h"
#include "ar_scenes/TextureOffset.h"
#include "platform/anim/Animator.h"
#include "platform/scene3d/Projector.h"
#include "scenes/ar/ArtScenes.h"

using namespace artscene;
using platform::AnimationClip;

namespace {

// A whale swimming across the note again and again, diving and surfacing, blowing when it
// comes up.
AnimationClip SwimClip(float length, float depth, float z) {
    // The path is empty because the Animator sits on the whale's own hinge. At length 16 the whale
    // surfaces at 3.2 s and stays up until 8.8 s. The ends at x = -0.75 and 0.75 lie beyond the
    // note's edges at 0.5, so the jump back when the clip loops happens off the note.
    AnimationClip clip;
    clip.name = "Nadar";
    clip.length = length;
    clip.loop = true;
    MoveKeys(clip, "",
             {{0.0f, {-0.75f, -depth, z}},
              {length * 0.2f, {-0.35f, 0.0f, z}},
              {length * 0.55f, {0.15f, 0.005f, z + 0.02f}},
              {length * 0.8f, {0.5f, -depth * 0.5f, z}},
              {length, {0.75f, -depth, z}}});
    // On from 4.8 s to 6.72 s at length 16, inside the time at the surface; showing the object is
    // what starts its spout, through playOnEnable.
    clip.tracks.push_back(Keys("Soplo", platform::AnimatedProperty::Active,
                               {{0.0f, 0.0f}, {length * 0.3f, 1.0f}, {length * 0.42f, 0.0f}},
                               platform::Interpolation::Step));
    return clip;
}

SceneObject& Whale(SceneObject& parent, std::string name, const Pictures& frames, float width,
                   float fps, const SceneArt& art) {
    // Needs at least one frame. The first one alone sets the figure's height, so the others should
    // share its proportions.
    SceneObject& whale = Standing(parent, name, frames[0], width, {-0.75f, 0.0f, 0.0f});
    AnimatedPlane& tail = whale.FindChild("Figura")->Attach<AnimatedPlane>();
    tail.frames = frames;
    tail.fps = fps;
    // The offsets grow with the width, so the spout sits at the same spot on either whale: x is
    // 0.176 for width 0.42 and 0.084 for 0.2.
    platform::ParticleSystem& spout =
        Particles(whale, "Soplo", {width * 0.42f, width * 0.16f, 0.0f}, art.Get("Gota"));
    spout.playOnEnable = true;
    spout.duration = 0.6f;
    spout.rateOverTime = 60.0f;
    spout.startSpeed = {0.12f, 0.2f};
    spout.shape.spread = 12.0f;
    spout.startLifetime = {0.6f, 0.9f};
    spout.startSize = {0.012f, 0.022f};
    spout.gravity = {0.0f, -0.35f, 0.0f};
    spout.endSize = 2.0f;
    spout.fadeOut = 0.5f;
    whale.FindChild("Soplo")->SetActive(false);
    return whale;
}

} // namespace

// The root's Animator raises the scenery while each whale swims by its own. Only the sea has a
// sound, so the returned list holds one object.
BuiltScene BuildBallenaScene(SceneObject& slot) {
    const SceneArt art("500G_Reverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaBallena");

    // The sea over the note, lit by the glitter, its surface drifting.
    platform::QuadRenderer& sea =
        Lying(root, "Mar", art.Get("Mar"), 1.0f, 0.44f, {0.0f, 0.002f, 0.0f}, groundQueue,
              Color(1.0f, 1.0f, 1.0f, 0.72f));
    sea.Object().Attach<TextureOffset>().scrollSpeed = 0.02f;
    sea.Object().Attach<SetRenderQueue>().m_queues = {groundQueue};
    Sound(sea.Object(), "SeaWhale", true, true, built);
    Standing(root, "Costa", art.Get("Costa"), 1.0f, {0.0f, 0.0f, 0.21f});

    const Pictures whaleFrames = art.Frames("Ballena", 4);
    SceneObject& mother = Whale(root, "Ballena", whaleFrames, 0.42f, 5.0f, art);
    mother.Attach<platform::Animator>().AddClip(SwimClip(16.0f, 0.03f, 0.02f));
    SceneObject& calf = Whale(root, "Ballenato", whaleFrames, 0.2f, 7.0f, art);
    platform::Animator& calfSwim = calf.Attach<platform::Animator>();
    // Same length as the mother's clip, so the two loops stay in step.
    AnimationClip calfClip = SwimClip(16.0f, 0.02f, -0.06f);
    // The calf keeps to its mother's side, a little behind.
    for (platform::AnimationTrack& track : calfClip.tracks) {
        if (track.property == platform::AnimatedProperty::PositionX) {
            // Shifts every x key, so the path runs from -0.87 to 0.63 with its timing kept; the
            // spout's track is left alone.
            for (platform::Keyframe& key : track.keys) {
                key.value -= 0.12f;
            }
        }
    }
    calfSwim.AddClip(std::move(calfClip));

    // Rows of waves rolling in, the nearer ones faster and drawn over what swims behind them.
    const Pictures waves = art.Frames("Ola", 2);
    // Each row is z, height and scroll speed. The mother swims near z = 0.02, between the first
    // two rows, and the calf near -0.06, between the last two.
    const float rows[][3] = {{0.12f, 0.03f, 0.05f}, {-0.02f, 0.04f, 0.08f}, {-0.16f, 0.05f, 0.12f}};
    int index = 0;
    for (const auto& row : rows) {
        platform::QuadRenderer& strip =
            FigureOf(Standing(root, "Olas_" + std::to_string(index), waves[index % 2], 1.0f,
                              {0.0f, -0.006f, row[0]}));
        // Replaces the height that Standing took from the picture. The centre has to move with it
        // to keep the foot on the hinge: height 0.03, centre 0.015.
        strip.Object().SetLocalScale({1.0f, row[1], 1.0f});
        strip.Object().SetLocalPosition({0.0f, row[1] * 0.5f, 0.0f});
        strip.Object().Attach<TextureOffset>().scrollSpeed = row[2];
        ++index;
    }

    // Gulls over the sea, and the sun's glitter thrown on the water.
    platform::ParticleSystem& gulls =
        Particles(root, "Gaviotas", {0.0f, 0.32f, 0.1f}, art.Get("Gaviota_00"));
    gulls.playOnEnable = true;
    gulls.frames = art.Frames("Gaviota", 2);
    gulls.framesPerSecond = 4.0f;
    // At 0.6 a second and lives of 8 to 10 s, about five gulls are in the air; the burst puts
    // three there at the start.
    gulls.rateOverTime = 0.6f;
    gulls.bursts = {{0.0f, 3}};
    gulls.startLifetime = {8.0f, 10.0f};
    gulls.path = {
        {-0.7f, 0.0f, 0.0f}, {-0.2f, 0.05f, -0.05f}, {0.3f, 0.02f, 0.05f}, {0.7f, 0.06f, 0.0f}};
    gulls.pathSpread = 0.08f;
    gulls.startSize = {0.04f, 0.06f};
    gulls.flutter = {0.0f, 0.01f, 0.0f};
    gulls.fadeIn = 0.05f;
    gulls.fadeOut = 0.05f;

    SceneObject& sun = Group(root, "Brillo", {0.0f, 0.5f, 0.0f});
    sun.SetLocalEuler({90.0f, 0.0f, 0.0f});
    platform::Projector& glitter = sun.Attach<platform::Projector>();
    glitter.fieldOfView = 45.0f;
    glitter.aspectRatio = 2.2f;
    glitter.drawDistance = 0.49f;
    // Drawn after the sea at groundQueue and before the figures, whose queue is 50 above it.
    glitter.material = PictureMaterial("Brillo", art.Get("Brillo_00"), groundQueue + 10,
                                       Color(1.0f, 1.0f, 1.0f, 0.75f));
    AnimatedProjector& sparkle = sun.Attach<AnimatedProjector>();
    sparkle.frames = art.Frames("Brillo", 3);
    sparkle.fps = 6.0f;

    AnimationClip rise;
    rise.name = "Levantar";
    rise.length = 1.5f;
    // The paths are the names given above, looked up below the root. The wave rows start from the
    // back to the front, the last one upright at 1.4 s, inside the clip's 1.5 s.
    rise.tracks = {PopUp("Costa", 0.0f, 1.2f), PopUp("Olas_0", 0.2f, 1.0f),
                   PopUp("Olas_1", 0.4f, 1.2f), PopUp("Olas_2", 0.6f, 1.4f)};
    root.Attach<platform::Animator>().AddClip(std::move(rise));
    return built;
}

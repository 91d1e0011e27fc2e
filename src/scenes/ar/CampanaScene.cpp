// 200 front: the belfry of Dolores rises into view with its bell, and the bell starts to swing
// and ring, the rings of its sound spreading; the insurgents gather below.
#include "ar_scenes/BellSound.h"
#include "platform/anim/Animator.h"
#include "scenes/ar/ArtScenes.h"

#include <cmath>

using namespace artscene;
using platform::AnimatedProperty;
using platform::AnimationClip;

namespace {

constexpr float swingPeriod = 3.0f;
constexpr float swingAngle = 24.0f;

// The swing, one stroke each time the bell reaches the far side (0.75 s into each period, as
// the sound's strokes are).
AnimationClip Swing() {
    AnimationClip clip;
    clip.name = "Tañer";
    clip.length = 3 * swingPeriod;
    clip.loop = true;
    std::vector<platform::Keyframe> keys;
    for (int i = 0; i <= 36; ++i) {
        const float t = clip.length * i / 36;
        keys.push_back({t, swingAngle * std::sin(2 * 3.14159265f * t / swingPeriod)});
    }
    clip.tracks.push_back(Keys("", AnimatedProperty::RotationZ, keys));
    clip.events = {{0.0f, "playSound"}};
    return clip;
}

} // namespace

BuiltScene BuildCampanaScene(SceneObject& slot) {
    const SceneArt art("200G_Anverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaCampana");

    SceneObject& belfry =
        Standing(root, "Campanario", art.Get("Campanario"), 0.34f, {0.0f, 0.0f, 0.08f});
    const float height = 0.34f * AspectOf(art.Get("Campanario"));
    // The bell hangs from the top of the belfry's arch, a little in front of it.
    SceneObject& pivot = Group(belfry, "Yugo", {0.0f, height * 0.86f, -0.004f});
    SceneObject& bell = Group(pivot, "Campana");
    const float bellWidth = 0.1f;
    Upright(bell, "Bronce", art.Get("Campana"), bellWidth,
            {0.0f, -bellWidth * AspectOf(art.Get("Campana")) * 0.5f, 0.0f});
    Sound(bell, "Bell", false, false, built);
    bell.Attach<BellSound>();
    platform::Animator& ring = bell.Attach<platform::Animator>();
    AnimationClip still;
    still.name = "Quieta";
    still.length = 3.0f;
    // Hanging straight until it starts to swing (also after a showing that left it swinging).
    still.tracks.push_back(Keys("", AnimatedProperty::RotationZ, {{0.0f, 0.0f}}));
    ring.AddClip(std::move(still));
    ring.AddClip(Swing());
    ring.AddExitTransition("Quieta", "Tañer");

    // The rings of the sound, one burst with each stroke.
    platform::ParticleSystem& waves =
        Particles(bell, "Ondas", {0.0f, -0.07f, -0.01f}, art.Get("Onda"), airQueue);
    waves.playOnEnable = true;
    waves.duration = 3 * swingPeriod;
    waves.startDelay = 3.0f;
    waves.bursts = {{0.75f, 2}, {3.75f, 2}, {6.75f, 2}};
    waves.startSpeed = 0.0f;
    waves.startLifetime = {1.4f, 1.8f};
    waves.startSize = {0.08f, 0.1f};
    waves.endSize = 7.0f;
    waves.fadeOut = 0.8f;

    Standing(root, "Insurgentes", art.Get("Insurgentes"), 0.7f, {0.0f, 0.0f, -0.14f});

    AnimationClip rise;
    rise.name = "Subir";
    rise.length = 3.0f;
    rise.tracks = {PopUp("Campanario", 0.0f, 1.8f), PopUp("Insurgentes", 1.2f, 2.6f)};
    ScaleKeys(rise, "Campanario", {{0.0f, 0.4f}, {1.8f, 1.0f}});
    root.Attach<platform::Animator>().AddClip(std::move(rise));
    return built;
}

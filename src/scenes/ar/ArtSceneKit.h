// Building blocks of the AR scenes as their author lays them out in code: a scene's pictures by
// name, groups, cut-out figures standing on the note on a hinge at their foot (turned 90 degrees
// about X they lie flat on the note, face up, their top towards the note's top), pictures lying
// on the note, particle systems, sounds, and the keys of the clips that move them.
//
// The space is the target's: the note 1 wide along x (to its right), its height along z (to its
// top), y out of its printed face, the note at y = 0 drawn at render queue 1900. Figures facing
// -z look at a person holding the phone at the note's bottom edge.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Texture.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace artscene {

using platform::Color;
using platform::SceneObject;
using platform::Vec3;
using Picture = std::shared_ptr<platform::Texture>;
using Pictures = std::vector<Picture>;

// Grounds on the note, under what stands on them.
inline constexpr int groundQueue = platform::renderQueueGeometry - 50;
inline constexpr int figureQueue = platform::renderQueueGeometry;
// Translucent things drawn after everything solid.
inline constexpr int airQueue = platform::renderQueueTransparent;

// The pictures of one scene: "Textures/ARScenes/<target>/<name>" of the built-in resources.
class SceneArt {
public:
    explicit SceneArt(std::string targetName) : target(std::move(targetName)) {}

    // None (with one error line) when the resource is missing.
    Picture Get(std::string_view name) const;
    // "<name>_00" ... "<name>_NN".
    Pictures Frames(std::string_view name, int count) const;

private:
    std::string target;
};

// What a scene built: the objects whose sounds the screen silences while it speaks.
struct BuiltScene {
    std::vector<platform::Ref<SceneObject>> sounds;
};

SceneObject& Group(SceneObject& parent, std::string name, Vec3 position = {},
                   Vec3 scale = Vec3::One());

std::shared_ptr<platform::Material> PictureMaterial(std::string name, Picture picture, int queue,
                                                    Color color = Color::White());

// Height over width of the picture (1 without one).
float AspectOf(const Picture& picture);

// A cut-out `width` wide standing with its foot at `base`: returns the hinge at its foot; its
// picture is the child "Figura", as tall as the picture's proportions make it.
SceneObject& Standing(SceneObject& parent, std::string name, const Picture& picture, float width,
                      Vec3 base, int queue = figureQueue);
platform::QuadRenderer& FigureOf(SceneObject& hinge);

// A picture lying on the note, centred on `centre`, `width` along x and `depth` along z.
platform::QuadRenderer& Lying(SceneObject& parent, std::string name, const Picture& picture,
                              float width, float depth, Vec3 centre, int queue = groundQueue,
                              Color color = Color::White());

// A quad that always shows the same face to a camera looking along +z (sprites in the sky).
platform::QuadRenderer& Upright(SceneObject& parent, std::string name, const Picture& picture,
                                float width, Vec3 centre, int queue = figureQueue,
                                Color color = Color::White());

// A particle system on a new object: still until played (or enabled, with playOnEnable), its
// particles carrying `picture` (or `frames`), with no emission of its own yet.
platform::ParticleSystem& Particles(SceneObject& parent, std::string name, Vec3 position,
                                    const Picture& picture, int queue = figureQueue);

// A sound on the object: the built-in sound `clip`, looped or once, played whenever the object
// is shown when `playWhenEnabled`; it is added to `scene`'s sounds.
platform::AudioSource& Sound(SceneObject& object, std::string_view clip, bool loop,
                             bool playWhenEnabled, BuiltScene& scene, float volume = 1.0f);

// --- Keys of clips
platform::AnimationTrack
Keys(std::string path, platform::AnimatedProperty property, std::vector<platform::Keyframe> keys,
     platform::Interpolation interpolation = platform::Interpolation::Smooth);
// A cut-out's hinge lying flat until `from`, standing at `to`.
platform::AnimationTrack PopUp(std::string path, float from, float to);
// The object hidden until `at` (and shown after), or shown until `at` when `show` is false.
platform::AnimationTrack ShownFrom(std::string path, float at, bool show = true);
// Uniform scale keys (three tracks).
void ScaleKeys(platform::AnimationClip& clip, const std::string& path,
               const std::vector<platform::Keyframe>& keys);
// Position keys per axis (three tracks), each key (time, position).
struct PositionKey {
    float time;
    Vec3 position;
};
void MoveKeys(platform::AnimationClip& clip, const std::string& path,
              const std::vector<PositionKey>& keys,
              platform::Interpolation interpolation = platform::Interpolation::Smooth);

} // namespace artscene

/*
 * Assembles AR scenes out of small pieces: quads, particle systems and sounds, and the keyframe
 * tracks that move them. New objects come from Group, and each quad or particle system gets a
 * material of its own from PictureMaterial. Pictures loaded by SceneArt flow into those materials
 * and, through AspectOf, set the heights of Standing and Upright quads. The track helpers all end
 * in Keys; their paths name objects, so they must agree with the names given to the builders.
 */
#include "scenes/ar/ArtSceneKit.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/math/Quat.h"
#include "platform/media/AudioError.h"
#include "platform/media/ResourceClip.h"
#include "platform/media/ResourceTextures.h"

#include <cstdio>

namespace artscene {

using platform::AnimatedProperty;
using platform::AnimationTrack;
using platform::Interpolation;
using platform::Keyframe;

Picture SceneArt::Get(std::string_view name) const {
    return platform::LoadResourceTexture("Textures/ARScenes/" + target + "/" + std::string(name));
}

// Whatever Get returns takes its slot, even no picture, so frame i stays at index i; a count of
// zero or less gives an empty list.
Pictures SceneArt::Frames(std::string_view name, int count) const {
    Pictures frames;
    for (int i = 0; i < count; ++i) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", i);
        frames.push_back(Get(std::string(name) + suffix));
    }
    return frames;
}

SceneObject& Group(SceneObject& parent, std::string name, Vec3 position, Vec3 scale) {
    SceneObject& group = parent.OwnerScene().CreateObject(std::move(name), &parent);
    group.SetLocalPosition(position);
    group.SetLocalScale(scale);
    return group;
}

std::shared_ptr<platform::Material> PictureMaterial(std::string name, Picture picture, int queue,
                                                    Color color) {
    auto material = std::make_shared<platform::Material>(std::move(name));
    material->renderQueue = queue;
    material->color = color;
    // Without a picture the material has its colour alone, as for meshes that carry their own
    // colours.
    if (picture) {
        material->SetMainTexture(std::move(picture));
    }
    return material;
}

float AspectOf(const Picture& picture) {
    // Rules out no picture and zero width before dividing. The cast keeps the fraction: 400 wide
    // by 300 high gives 0.75, where integer division would give 0.
    return picture && picture->width > 0 ? static_cast<float>(picture->height) / picture->width
                                         : 1.0f;
}

SceneObject& Standing(SceneObject& parent, std::string name, const Picture& picture, float width,
                      Vec3 base, int queue) {
    SceneObject& hinge = Group(parent, name, base);
    const float height = width * AspectOf(picture);
    // The figure carries the size and the hinge keeps scale 1, so other children of the hinge
    // aren't stretched. Raising the centre by half the height puts the foot at the hinge: width
    // 0.4 with a 200 by 100 picture gives height 0.2, centre 0.1.
    SceneObject& figure =
        Group(hinge, "Figura", {0.0f, height * 0.5f, 0.0f}, {width, height, 1.0f});
    figure.Attach<platform::QuadRenderer>().SetMainMaterial(
        PictureMaterial(std::move(name), picture, queue));
    return hinge;
}

// Needs a hinge made by Standing, since both the child and its renderer are taken to exist.
platform::QuadRenderer& FigureOf(SceneObject& hinge) {
    return *hinge.FindChild("Figura")->FindComponent<platform::QuadRenderer>();
}

platform::QuadRenderer& Lying(SceneObject& parent, std::string name, const Picture& picture,
                              float width, float depth, Vec3 centre, int queue, Color color) {
    SceneObject& object = Group(parent, name, centre, {width, depth, 1.0f});
    // The turn lays the quad's own y along z, which is why `depth` goes into the y scale above.
    object.SetLocalRotation(platform::Quat::FromEuler(90.0f, 0.0f, 0.0f));
    platform::QuadRenderer& quad = object.Attach<platform::QuadRenderer>();
    quad.SetMainMaterial(PictureMaterial(std::move(name), picture, queue, color));
    return quad;
}

platform::QuadRenderer& Upright(SceneObject& parent, std::string name, const Picture& picture,
                                float width, Vec3 centre, int queue, Color color) {
    SceneObject& object = Group(parent, name, centre, {width, width * AspectOf(picture), 1.0f});
    platform::QuadRenderer& quad = object.Attach<platform::QuadRenderer>();
    quad.SetMainMaterial(PictureMaterial(std::move(name), picture, queue, color));
    return quad;
}

platform::ParticleSystem& Particles(SceneObject& parent, std::string name, Vec3 position,
                                    const Picture& picture, int queue) {
    SceneObject& object = Group(parent, name, position);
    platform::ParticleSystem& system = object.Attach<platform::ParticleSystem>();
    system.playOnEnable = false;
    system.rateOverTime = 0.0f;
    system.material = PictureMaterial(std::move(name), picture, queue);
    return system;
}

platform::AudioSource& Sound(SceneObject& object, std::string_view clip, bool loop,
                             bool playWhenEnabled, BuiltScene& scene, float volume) {
    platform::AudioSource& source = object.Attach<platform::AudioSource>();
    // A clip that fails to load costs only its sound: the error is logged, and the source is still
    // set up and its object listed.
    try {
        source.clip = platform::LoadResourceClip(clip);
    } catch (const platform::AudioError& error) {
        platform::LogError(std::string("AR scene sound ") + std::string(clip) + ": " +
                           error.what());
    }
    source.loop = loop;
    source.playWhenEnabled = playWhenEnabled;
    source.SetVolume(volume);
    const platform::Ref<SceneObject> ref(object);
    bool listed = false;
    // The list holds objects, not sources, so a second sound on the same object adds no second
    // entry.
    for (const auto& known : scene.sounds) {
        listed = listed || known == ref;
    }
    if (!listed) {
        scene.sounds.push_back(ref);
    }
    return source;
}

AnimationTrack Keys(std::string path, AnimatedProperty property, std::vector<Keyframe> keys,
                    Interpolation interpolation) {
    return AnimationTrack{std::move(path), property, std::move(keys), interpolation};
}

AnimationTrack PopUp(std::string path, float from, float to) {
    return Keys(std::move(path), AnimatedProperty::RotationX, {{from, 90.0f}, {to, 0.0f}});
}

AnimationTrack ShownFrom(std::string path, float at, bool show) {
    // Showing gives the keys 0 then 1, hiding 1 then 0; Step makes the flag jump at `at` with no
    // values between.
    const float before = show ? 0.0f : 1.0f;
    return Keys(std::move(path), AnimatedProperty::Active, {{0.0f, before}, {at, 1.0f - before}},
                Interpolation::Step);
}

void ScaleKeys(platform::AnimationClip& clip, const std::string& path,
               const std::vector<Keyframe>& keys) {
    for (AnimatedProperty axis :
         {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY, AnimatedProperty::ScaleZ}) {
        clip.tracks.push_back(Keys(path, axis, keys));
    }
}

void MoveKeys(platform::AnimationClip& clip, const std::string& path,
              const std::vector<PositionKey>& keys, Interpolation interpolation) {
    // Each key goes to all three axes, even one that doesn't change, so the tracks share the same
    // times.
    std::vector<Keyframe> xs, ys, zs;
    for (const PositionKey& key : keys) {
        xs.push_back({key.time, key.position.x});
        ys.push_back({key.time, key.position.y});
        zs.push_back({key.time, key.position.z});
    }
    clip.tracks.push_back(Keys(path, AnimatedProperty::PositionX, xs, interpolation));
    clip.tracks.push_back(Keys(path, AnimatedProperty::PositionY, ys, interpolation));
    clip.tracks.push_back(Keys(path, AnimatedProperty::PositionZ, zs, interpolation));
}

} // namespace artscene

// An animation an Animator plays: keyframe tracks that drive transform values, activations,
// material alphas and light intensities of the animated object or of objects below it, frame
// tracks that show one texture after another on a renderer (wings, legs, flags), an optional
// code part sampled with the clip's time, and events that call methods by name (see
// AnimationEvents) at marked times.
#pragma once

#include "platform/media/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    // Local Euler angles in degrees.
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    // The object's own active flag: active while the value is 0.5 or more. Always stepped.
    Active,
    // The alpha of the colour of its renderer's own material (see SurfaceRenderer).
    Alpha,
    // The intensity of its light.
    LightIntensity,
};

enum class Interpolation {
    Linear,
    // Eased in and out between each pair of keys (smoothstep).
    Smooth,
    // Each key's value held until the next key.
    Step,
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimationTrack {
    // Of the animated object ("" for itself) as SceneObject::FindChild takes it.
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    // In increasing time; values are interpolated between keys and held beyond the ends.
    std::vector<Keyframe> keys;
    Interpolation interpolation = Interpolation::Linear;

    float Evaluate(float time) const;
};

// Shows frames[value] of the key in force on the renderer at `path` (its own material's main
// texture); values are rounded down and kept within the frames.
struct FrameTrack {
    std::string path;
    std::vector<std::shared_ptr<Texture>> frames;
    std::vector<Keyframe> keys;

    // Keys that show the frames one after another at `fps` from `from` until `until` seconds,
    // starting again after the last (or, with `pingPong`, going back down: 0 1 2 1 0 1 ...).
    static FrameTrack Cycle(std::string path, std::vector<std::shared_ptr<Texture>> frames,
                            float fps, float from, float until, bool pingPong = false);
    // The frame index in force at `time` (0 before the first key).
    int FrameAt(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

struct AnimationClip {
    std::string name;
    // Seconds; a clip of length 0 stays at its start.
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<FrameTrack> frameTracks;
    std::vector<AnimationEvent> events;
    // Called after the tracks are applied, with the animated object and the clip time.
    std::function<void(SceneObject&, float)> sample;

    // Sets every track's value at `time` on the objects under `root`; tracks whose object (or
    // renderer, or light) is missing are skipped.
    void Apply(SceneObject& root, float time) const;
};

} // namespace platform

// An animation an Animator plays: keyframe tracks that drive transform values of the animated
// object or of objects below it, an optional code part sampled with the clip's time, and events
// that call methods by name (see AnimationEvents) at marked times.
#pragma once

#include <functional>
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
};

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

struct AnimationTrack {
    // Of the animated object ("" for itself) as SceneObject::FindChild takes it.
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    // In increasing time; values are interpolated linearly and held beyond the ends.
    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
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
    std::vector<AnimationEvent> events;
    // Called after the tracks are applied, with the animated object and the clip time.
    std::function<void(SceneObject&, float)> sample;

    // Sets every track's value at `time` on the objects under `root`; tracks whose object is
    // missing are skipped.
    void Apply(SceneObject& root, float time) const;
};

} // namespace platform

/*
 * Turns a clip and a moment in time into changes on a tree of scene objects. AnimationClip::Apply
 * runs the value tracks, then the frame tracks, then the optional code part, so a later step can
 * override what an earlier one set. Evaluation keeps no state between calls, so times may be asked
 * for in any order. Both kinds of track find their key by binary search and therefore rely on keys
 * sorted by time.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/SurfaceRenderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The last key at or before `time`, or the first key.
const Keyframe& KeyInForce(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key strictly after `time` and steps back one: with keys at 0, 1 and 2, time
    // 1 gives the key at 1. Of several keys at the same time the last one counts. `keys` must not
    // be empty, which both callers check first.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    return after == keys.begin() ? keys.front() : *(after - 1);
}

// Returns a reference into `v`, so the caller can assign one component in place. Whatever is
// neither `x` nor `y` falls through to z, so `property` must belong to the same group of three.
float& Axis(Vec3& v, AnimatedProperty property, AnimatedProperty x, AnimatedProperty y) {
    return property == x ? v.x : property == y ? v.y : v.z;
}

} // namespace

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // An active flag has no values in between; interpolating it would flip the object halfway
    // between two keys instead of at the key.
    if (interpolation == Interpolation::Step || property == AnimatedProperty::Active) {
        return KeyInForce(keys, time).value;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The two checks above leave `time` strictly inside the keys, so there is a key after it and
    // one at or before it, and both dereferences below are valid.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& next = *after;
    const Keyframe& previous = *(after - 1);
    const float span = next.time - previous.time;
    if (span <= 0.0f) {
        return next.value;
    }
    float t = (time - previous.time) / span;
    if (interpolation == Interpolation::Smooth) {
        // Smoothstep flattens both ends: a quarter of the way gives 0.0625 * 2.5, about 0.156,
        // while halfway stays 0.5.
        t = t * t * (3.0f - 2.0f * t);
    }
    return Lerp(previous.value, next.value, t);
}

FrameTrack FrameTrack::Cycle(std::string path, std::vector<std::shared_ptr<Texture>> frames,
                             float fps, float from, float until, bool pingPong) {
    FrameTrack track;
    track.path = std::move(path);
    const int count = static_cast<int>(frames.size());
    track.frames = std::move(frames);
    // A track without keys is still usable, since FrameAt answers 0 for it. The test on `fps` also
    // protects the division below.
    if (count == 0 || fps <= 0.0f) {
        return track;
    }
    // Going up and back repeats neither end: 4 frames give a period of 6, showing 0 1 2 3 2 1. The
    // `count > 2` test matters for a single frame, where the formula would give a period of 0 and
    // the modulo would fail.
    const int period = pingPong && count > 2 ? 2 * count - 2 : count;
    int step = 0;
    // Each time is worked out from the step number rather than by adding up 1 / fps, so rounding
    // errors do not pile up over a long track.
    for (float t = from; t < until; t = from + static_cast<float>(++step) / fps) {
        const int phase = step % period;
        // On the way down the index mirrors: with 4 frames, phase 4 of 6 shows frame 2.
        const int index = phase < count ? phase : period - phase;
        track.keys.push_back({t, static_cast<float>(index)});
    }
    return track;
}

int FrameTrack::FrameAt(float time) const {
    if (keys.empty() || frames.empty()) {
        return 0;
    }
    const int index = static_cast<int>(std::floor(KeyInForce(keys, time).value));
    return std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
}

void AnimationClip::Apply(SceneObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        SceneObject* target = track.path.empty() ? &root : root.FindChild(track.path);
        // Evaluate returns 0 for a track without keys, and writing that would, for example,
        // flatten a scale.
        if (!target || track.keys.empty()) {
            continue;
        }
        const float value = track.Evaluate(time);
        using P = AnimatedProperty;
        switch (track.property) {
        case P::PositionX:
        case P::PositionY:
        case P::PositionZ: {
            // Reads the whole vector and replaces one component, so separate tracks can drive x, y
            // and z of the same object. Rotation and scale work the same way.
            Vec3 p = target->LocalPosition();
            Axis(p, track.property, P::PositionX, P::PositionY) = value;
            target->SetLocalPosition(p);
            break;
        }
        case P::RotationX:
        case P::RotationY:
        case P::RotationZ: {
            Vec3 e = target->LocalEuler();
            Axis(e, track.property, P::RotationX, P::RotationY) = value;
            target->SetLocalEuler(e);
            break;
        }
        case P::ScaleX:
        case P::ScaleY:
        case P::ScaleZ: {
            Vec3 s = target->LocalScale();
            Axis(s, track.property, P::ScaleX, P::ScaleY) = value;
            target->SetLocalScale(s);
            break;
        }
        case P::Active:
            target->SetActive(value >= 0.5f);
            break;
        case P::Alpha:
            if (auto* renderer = target->FindComponent<SurfaceRenderer>()) {
                Material& material = renderer->OwnMaterial();
                material.color = material.color.WithAlpha(value);
            }
            break;
        case P::LightIntensity:
            if (auto* light = target->FindComponent<Light>()) {
                light->intensity = value;
            }
            break;
        }
    }
    for (const FrameTrack& track : frameTracks) {
        SceneObject* target = track.path.empty() ? &root : root.FindChild(track.path);
        auto* renderer = target ? target->FindComponent<SurfaceRenderer>() : nullptr;
        if (!renderer || track.frames.empty()) {
            continue;
        }
        const std::shared_ptr<Texture>& frame =
            track.frames[static_cast<std::size_t>(track.FrameAt(time))];
        // Skips the assignment when the renderer's own material already shows this texture, which
        // is the usual case while one key stays in force.
        if (!renderer->OwnsMaterial() || renderer->MainMaterial()->MainTexture() != frame) {
            renderer->OwnMaterial().SetMainTexture(frame);
        }
    }
    // An empty std::function throws when called, hence the test.
    if (sample) {
        sample(root, time);
    }
}

} // namespace platform

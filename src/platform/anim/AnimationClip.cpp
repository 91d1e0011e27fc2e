#include "platform/anim/AnimationClip.h"

#include "platform/core/SceneObject.h"
#include "platform/math/MathUtil.h"

#include <algorithm>

namespace platform {

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& next = *after;
    const Keyframe& previous = *(after - 1);
    const float span = next.time - previous.time;
    if (span <= 0.0f) {
        return next.value;
    }
    return Lerp(previous.value, next.value, (time - previous.time) / span);
}

void AnimationClip::Apply(SceneObject& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        SceneObject* target = track.path.empty() ? &root : root.FindChild(track.path);
        if (!target || track.keys.empty()) {
            continue;
        }
        const float value = track.Evaluate(time);
        switch (track.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ: {
            Vec3 p = target->LocalPosition();
            (track.property == AnimatedProperty::PositionX   ? p.x
             : track.property == AnimatedProperty::PositionY ? p.y
                                                             : p.z) = value;
            target->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ: {
            Vec3 e = target->LocalEuler();
            (track.property == AnimatedProperty::RotationX   ? e.x
             : track.property == AnimatedProperty::RotationY ? e.y
                                                             : e.z) = value;
            target->SetLocalEuler(e);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ: {
            Vec3 s = target->LocalScale();
            (track.property == AnimatedProperty::ScaleX   ? s.x
             : track.property == AnimatedProperty::ScaleY ? s.y
                                                          : s.z) = value;
            target->SetLocalScale(s);
            break;
        }
        }
    }
    if (sample) {
        sample(root, time);
    }
}

} // namespace platform

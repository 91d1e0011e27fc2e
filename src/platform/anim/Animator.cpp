/*
 * Runs one clip at a time and moves between clips by triggers or when a clip ends. Advance takes a
 * waiting trigger, moves the time on while firing the events it passes, applies the pose, and then
 * looks for an exit transition. Changes of state go through Enter, which sets `fresh`; Advance
 * uses and clears that flag to decide whether events at the start time are still due.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// CurrentState returns a reference, so it needs a string that outlives the call when there is no
// clip.
const std::string noState;
}

void Animator::AddClip(AnimationClip clip) {
    const auto same = std::find_if(clips.begin(), clips.end(),
                                   [&](const AnimationClip& c) { return c.name == clip.name; });
    // Replacing in place keeps the clip's index, so `state` and the entry position stay valid.
    if (same != clips.end()) {
        *same = std::move(clip);
        return;
    }
    clips.push_back(std::move(clip));
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    transitions.push_back(Transition{std::move(from), std::move(trigger), std::move(to)});
}

void Animator::AddExitTransition(std::string from, std::string to) {
    exits.push_back(Transition{std::move(from), {}, std::move(to)});
}

void Animator::RaiseTrigger(std::string_view name) {
    const bool used = std::any_of(transitions.begin(), transitions.end(),
                                  [&](const Transition& t) { return t.trigger == name; });
    if (!used) {
        LogError("Animator on " + Object().Name() + ": no trigger named '" + std::string(name) +
                 "'");
        return;
    }
    // Triggers form a set: raising one twice before it is taken counts as once.
    triggers.emplace(name);
}

void Animator::ClearTrigger(std::string_view name) {
    if (const auto it = triggers.find(name); it != triggers.end()) {
        triggers.erase(it);
    }
}

bool Animator::IsTriggerRaised(std::string_view name) const {
    return triggers.contains(name);
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(clips.begin(), clips.end(),
                       [&](const AnimationClip& c) { return c.name == name; });
}

const std::string& Animator::CurrentState() const {
    const AnimationClip* clip = Current();
    return clip ? clip->name : noState;
}

const AnimationClip* Animator::Current() const {
    // The range check also covers an animator without clips, where `state` is 0.
    return state < clips.size() ? &clips[state] : nullptr;
}

void Animator::Play(std::string_view name, float at) {
    const auto it = std::find_if(clips.begin(), clips.end(),
                                 [&](const AnimationClip& c) { return c.name == name; });
    if (it == clips.end()) {
        LogError("Animator on " + Object().Name() + ": no state named '" + std::string(name) + "'");
        return;
    }
    Enter(static_cast<std::size_t>(it - clips.begin()), at);
}

// Only records the new state; the pose is applied by the next Advance or OnEnabled. A negative
// start becomes 0, while one past the end is left for Advance to wrap or cap.
void Animator::Enter(std::size_t index, float at) {
    state = index;
    time = std::max(0.0f, at);
    fresh = true;
}

// Events fire in the order the clip lists them, not sorted by time. Leaving out `from` keeps
// back-to-back steps from repeating an event: after a step to 0.5, the step from 0.5 to 1 skips an
// event at 0.5 and fires one at 1.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool inclusive) {
    for (const AnimationEvent& event : clip.events) {
        const bool due =
            (event.time > from || (inclusive && event.time == from)) && event.time <= to;
        if (due) {
            AnimationEvents::Send(Object(), event.functionName);
        }
    }
}

void Animator::Advance(float seconds) {
    if (clips.empty()) {
        return;
    }
    // A waiting trigger moves on first, from the current state or from any state.
    for (const Transition& transition : transitions) {
        const bool fromHere = transition.from.empty() || transition.from == CurrentState();
        // Transitions are tried in the order they were added, and at most one is taken per call. A
        // trigger whose target state does not exist stays raised.
        if (fromHere && triggers.contains(transition.trigger) && HasState(transition.to)) {
            triggers.erase(triggers.find(transition.trigger));
            Play(transition.to);
            break;
        }
    }
    const AnimationClip& clip = *Current();
    const float length = std::max(clip.length, 0.0f);
    const bool inclusive = fresh;
    fresh = false;
    // Negative time, as from a negative `speed`, counts as standing still.
    const float step = std::max(seconds, 0.0f);

    if (clip.loop && length > 0.0f) {
        // Each pass over the end fires the rest of the clip and starts again from 0, where the
        // events at 0 are due again. A frame spanning very many passes fires the last few.
        constexpr int maxPasses = 8;
        float from = time;
        float end = time + step;
        bool startIncluded = inclusive;
        // Drops whole passes but keeps the place in the clip: with length 1, time 0.5 and a step
        // of 20, `end` goes from 20.5 to 7.5, so seven full passes fire and the clip still lands
        // on 0.5.
        if (end - from > maxPasses * length) {
            from = 0.0f;
            end = std::fmod(end, length) + (maxPasses - 1) * length;
            startIncluded = true;
        }
        // With length 1, going from 0.9 by 0.3 fires the events after 0.9 up to 1, then those from
        // 0 to 0.2. Reaching the end exactly wraps to 0 and fires the events at 0 in this step.
        while (end >= length) {
            FireEvents(clip, from, length, startIncluded);
            end -= length;
            from = 0.0f;
            startIncluded = true;
        }
        FireEvents(clip, from, end, startIncluded);
        time = end;
    } else {
        // Holds at the end. Later steps then run from `length` to `length`, so the final events do
        // not fire again.
        const float end = std::min(time + step, length);
        FireEvents(clip, time, end, inclusive);
        time = end;
    }
    clip.Apply(Object(), time);

    // Comes after Apply, so the last pose is shown this frame and the next clip begins with the
    // following Advance.
    if (!clip.loop && time >= length) {
        for (const Transition& exit : exits) {
            if (exit.from == clip.name && HasState(exit.to)) {
                Play(exit.to);
                break;
            }
        }
    }
}

void Animator::OnEnabled() {
    if (rewindOnEnable) {
        rewindOnEnable = false;
        // Triggers raised before or while the object was hidden must not move it out of the entry
        // state.
        triggers.clear();
        Enter(0, 0.0f);
    }
    // A state about to start shows its start at once, not what was there before (the pose it
    // was left in when hidden).
    if (const AnimationClip* clip = Current(); clip && fresh) {
        // `fresh` stays set here, so the next Advance still fires the events at the start time.
        clip->Apply(Object(), time);
    }
}

void Animator::OnDisabled() {
    // If the object is still active in the tree, only the component was switched off; state, time
    // and triggers are then kept and playing resumes where it paused.
    if (!Object().IsActiveInTree()) {
        rewindOnEnable = true;
    }
}

void Animator::OnFrame() {
    Advance(FrameTime() * speed);
}

} // namespace platform

// Plays animation clips on its object as a small state machine: each clip is a state (the first
// added is the entry state), triggers set by name move between states along the transitions
// that name them, and a clip that does not loop can hand over to another when it ends. The clip's
// events call methods by name (AnimationEvents) on the components of the animator's object.
//
// It advances every frame by the frame time times `speed` while enabled; disabling the component
// pauses it. Deactivating its object rewinds it: when shown again it starts over in the entry
// state with no trigger set, its start applied at once.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Animator : public Component {
public:
    float speed = 1.0f;

    void AddClip(AnimationClip clip);
    // `from` empty means from any state.
    void AddTransition(std::string from, std::string trigger, std::string to);
    // When the non-looping clip of `from` reaches its end, `to` starts.
    void AddExitTransition(std::string from, std::string to);

    // A trigger stays set until a transition takes it. A name that no transition uses is
    // refused with one error line.
    void RaiseTrigger(std::string_view name);
    void ClearTrigger(std::string_view name);
    bool IsTriggerRaised(std::string_view name) const;

    // Jumps to a state; an unknown one is refused with one error line.
    void Play(std::string_view state, float time = 0.0f);
    // Empty before any clip is added.
    const std::string& CurrentState() const;
    float StateTime() const { return time; }
    bool HasState(std::string_view state) const;

    // Takes a waiting transition, moves the clip on by `seconds`, fires the events passed, and
    // applies the clip at the new time. OnFrame does this with the frame time times `speed`.
    void Advance(float seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };

    const AnimationClip* Current() const;
    void Enter(std::size_t state, float at);
    // Fires the events with from < time <= to (from itself too when `inclusive`).
    void FireEvents(const AnimationClip& clip, float from, float to, bool inclusive);

    std::vector<AnimationClip> clips;
    std::vector<Transition> transitions;
    std::vector<Transition> exits;
    std::set<std::string, std::less<>> triggers;
    std::size_t state = 0;
    float time = 0.0f;
    // The state was just entered: events at its start time are still due.
    bool fresh = true;
    bool rewindOnEnable = false;
};

} // namespace platform

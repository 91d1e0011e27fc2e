// The base of every behaviour attached to a scene object. Components are made only through
// SceneObject::Attach<T>(), which also learns whether T has every-frame steps and how to
// copy it (T's copy constructor), so derived classes write no registration code.
#pragma once

#include "platform/core/Referable.h"
#include "platform/core/Sequence.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Component;
class Engine;
class SceneObject;

// What Attach<T> learned about T; one per component type.
struct ComponentType {
    std::string name;
    bool hasFrame = false;
    bool hasLateFrame = false;
    // Copies a component of this type for the given object; null when T cannot be copied.
    std::unique_ptr<Component> (*clone)(const Component& original, SceneObject& owner) = nullptr;
};

namespace detail {
// The object a component under construction will belong to (set by Attach and copying).
SceneObject* ConstructingOwner();
class OwnerScope {
public:
    explicit OwnerScope(SceneObject* owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    SceneObject* previous;
};
} // namespace detail

class Component : public Referable {
public:
    ~Component() override;

    // --- Lifecycle hooks. Override the ones you need (keep them public). Each runs inside the
    // engine's error boundary: an exception ends that call only and becomes one error line.
    //
    // OnCreated: once, when the component comes to exist on an object that is active in the
    //   hierarchy; for an inactive object, on its first activation. Components placed by a scene
    //   builder or copied by Copy get it after the whole scene or copy exists with its
    //   fields set, so siblings and references may be used. One added at run time gets it inside
    //   Attach, before Attach returns and before any field is set on it, so siblings
    //   added later do not exist yet.
    virtual void OnCreated() {}
    // OnEnabled: each time the component becomes enabled and its object active in the hierarchy,
    //   right after OnCreated the first time. May rely on OnCreated having run.
    virtual void OnEnabled() {}
    // OnStarted: once, in the first frame's "start pending" step after the component was first
    //   enabled, before its first OnFrame. Every component created with it exists by then.
    virtual void OnStarted() {}
    // OnFrame: every frame while enabled and active, from the frame after it started on. A type
    //   that does not override it is never visited per frame.
    virtual void OnFrame() {}
    // OnLateFrame: every frame while enabled and active, after every OnFrame, delayed call and
    //   sequence of that frame.
    virtual void OnLateFrame() {}
    // OnDisabled: each time it stops being enabled and active: disabled, object deactivated, or
    //   about to be destroyed (then just before OnDestroyed).
    virtual void OnDisabled() {}
    // OnDestroyed: once, in the frame's destroy step (or when its scene is unloaded), if
    //   OnCreated ran. Siblings and references still exist; after it the component is freed.
    virtual void OnDestroyed() {}

    // The object it is attached to; valid from the constructor on.
    SceneObject& Object() const { return *object; }
    Engine& OwnerEngine() const;
    const std::string& TypeName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsEnabledInTree() const;

    // Removes the component in this frame's destroy step.
    void Destroy();
    bool IsDestroying() const { return destroying; }

    // --- Timed sequences (see Sequence.h). Sequences keep running while the component is
    // disabled; they stop when its object is deactivated or destroyed. Starting one runs it up
    // to its first wait at once; if it ends without waiting, the handle names nothing. On an
    // object that is not active in the hierarchy nothing is started: an error line is written
    // and an empty handle returned.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceHandle handle) const;
    bool HasRunningSequences() const { return sequenceCount > 0; }

    // --- Delayed and repeating calls by name, in game time. They run in the frame's call step
    // once due, whether or not the component is enabled or its object active, until cancelled
    // or the component is destroyed. A negative delay counts as 0. Several calls may share a
    // name; cancelling a name cancels them all.
    void CallLater(std::string name, float delaySeconds, std::function<void()> function);
    // First after delaySeconds, then every intervalSeconds (> 0, else std::invalid_argument).
    // When a frame spans several periods the call catches up within that frame.
    void CallRepeating(std::string name, float delaySeconds, float intervalSeconds,
                       std::function<void()> function);
    void CancelCall(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;
    bool IsCallPending() const;

protected:
    Component();
    // Copies the enabled flag only; the copy starts its own lifecycle. A derived class's copy
    // constructor copies its fields (Engine::Copy re-points their Refs; callback lists follow
    // the copy rule of CallbackList.h).
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

private:
    friend class Engine;
    friend class SceneObject;
    friend class SequenceRunner;
    friend class CallScheduler;

    SceneObject* object;
    const ComponentType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool startQueued = false;
    // OnEnabled ran and OnDisabled has not yet.
    bool live = false;
    bool destroying = false;
    // Waiting for the scene or copy being built to be complete before its first hooks.
    bool deferred = false;
    // Slots in the engine's per-frame lists, or npos.
    std::size_t frameSlot = static_cast<std::size_t>(-1);
    std::size_t lateSlot = static_cast<std::size_t>(-1);
    // Counts of running sequences and pending calls, so objects without any skip the search.
    std::size_t sequenceCount = 0;
    std::size_t callCount = 0;
};

} // namespace platform

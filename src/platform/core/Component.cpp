/*
 * Gives components their owner and passes their requests on. The owner is not a constructor
 * argument: it is read from a thread-local slot that an OwnerScope fills for the time of
 * construction. Changes of state and destruction then go to the engine, timed sequences to its
 * sequence runner, and delayed calls to its call scheduler, so this class holds flags and counts
 * but does no scheduling.
 */
#include "platform/core/Component.h"

#include "platform/core/CallScheduler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SequenceRunner.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace detail {
namespace {

thread_local SceneObject* constructingOwner = nullptr;

} // namespace

SceneObject* ConstructingOwner() {
    return constructingOwner;
}

// Keeps the outer owner, so a component whose constructor leads to another being made on a
// different object finds its own owner in the slot again afterwards.
OwnerScope::OwnerScope(SceneObject* owner) : previous(constructingOwner) {
    constructingOwner = owner;
}

OwnerScope::~OwnerScope() {
    constructingOwner = previous;
}

} // namespace detail

namespace {

SceneObject* RequireOwner() {
    SceneObject* owner = detail::ConstructingOwner();
    if (!owner) {
        throw std::logic_error("components are made with SceneObject::Attach");
    }
    return owner;
}

} // namespace

Component::Component() : object(RequireOwner()) {}

// The owner comes from the slot and not from the component copied, so the copy belongs to the
// object being built.
Component::Component(const Component& other)
    : Referable(other), object(RequireOwner()), enabled(other.enabled) {}

Component::~Component() = default;

Engine& Component::OwnerEngine() const {
    return object->OwnerEngine();
}

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return type ? type->name : unknown;
}

// For a deferred component the flag is just stored, and ProcessBatch acts on its final value
// later. Otherwise OnEnabled or OnDisabled can run before this returns.
void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    enabled = value;
    if (!deferred) {
        OwnerEngine().RefreshComponent(*this);
    }
}

bool Component::IsEnabledInTree() const {
    return enabled && object->IsActiveInTree();
}

// Only marks the component; it stays usable until the destroy step runs its last hooks and frees
// it.
void Component::Destroy() {
    OwnerEngine().MarkDestroyed(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!sequence.Valid()) {
        LogError("no sequence to start on \"" + object->Name() + "\"");
        return {};
    }
    if (!object->IsActiveInTree()) {
        LogError("cannot start a sequence of " + TypeName() + " on \"" + object->Name() +
                 "\": the object is inactive");
        return {};
    }
    return OwnerEngine().sequences->Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    OwnerEngine().sequences->Stop(handle);
}

void Component::StopAllSequences() {
    OwnerEngine().sequences->StopAll(*this);
}

bool Component::IsSequenceRunning(SequenceHandle handle) const {
    return OwnerEngine().sequences->IsRunning(handle);
}

void Component::CallLater(std::string name, float delaySeconds, std::function<void()> function) {
    Engine& engine = OwnerEngine();
    engine.calls->Add(*this, std::move(name), engine.TimePrecise() + std::max(0.0f, delaySeconds),
                      0.0, std::move(function));
}

void Component::CallRepeating(std::string name, float delaySeconds, float intervalSeconds,
                              std::function<void()> function) {
    // Written as a negation so that NaN is refused along with zero and negative values. A period
    // of 0 would reach the scheduler as a one-off call.
    if (!(intervalSeconds > 0.0f)) {
        throw std::invalid_argument("repeating call \"" + name + "\" needs a positive interval");
    }
    Engine& engine = OwnerEngine();
    engine.calls->Add(*this, std::move(name), engine.TimePrecise() + std::max(0.0f, delaySeconds),
                      intervalSeconds, std::move(function));
}

void Component::CancelCall(std::string_view name) {
    OwnerEngine().calls->Cancel(*this, name);
}

void Component::CancelCalls() {
    OwnerEngine().calls->CancelAll(*this);
}

bool Component::IsCallPending(std::string_view name) const {
    return OwnerEngine().calls->IsPending(*this, name);
}

bool Component::IsCallPending() const {
    return callCount > 0;
}

} // namespace platform

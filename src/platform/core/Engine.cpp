/*
 * Owns the active scene and the kept scene and drives their components through each frame.
 * Attaching or enabling a component leads to RefreshComponent, which compares the state it should
 * have with its live flag and calls a hook when they differ. While a scene or copy is being built,
 * new components gather in deferredBatch and get their first hooks once everything exists.
 * Destroying is split as well: marking stores a Ref, and DestroyPending later runs the hooks and
 * frees. The scheduler, the per-frame lists and the start queue hold raw pointers, so Cleanup must
 * come before a component is freed.
 */
#include "platform/core/Engine.h"

#include "platform/core/AnchorRemap.h"
#include "platform/core/CallScheduler.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/SequenceRunner.h"
#include "platform/core/SteadyClock.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

Engine* current = nullptr;

constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
// Hooks that destroy or create objects while others are destroyed make more work for the same
// step; past this many rounds the rest waits for the next frame instead of looping forever.
constexpr int kMaxDestroyRounds = 16;

std::string Where(const Component& component, const char* hook) {
    return component.TypeName() + "." + hook + " on \"" + component.Object().Name() + "\"";
}

void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.Children()) {
        CollectSubtree(*child, objects);
    }
}

} // namespace

Engine::Engine(EngineOptions options)
    : clock(std::move(options.clock)), fixedFrameTime(options.fixedFrameTime),
      maxFrameTime(options.maxFrameTime) {
    if (current) {
        throw std::logic_error("an engine already exists");
    }
    if (!clock) {
        clock = std::make_shared<SteadyClock>();
    }
    realStart = realLastFrame = clock->Now();
    activeScene = std::make_unique<Scene>(*this, "");
    keptScene = std::make_unique<Scene>(*this, "kept");
    sequences = std::make_unique<SequenceRunner>(*this);
    calls = std::make_unique<CallScheduler>();
    // Registered last, so a constructor that throws on the way leaves no engine recorded.
    current = this;
}

Engine::~Engine() {
    // The call scheduler writes to its owners' counts when cleared, so this has to happen while
    // the scenes still hold the components.
    sequences->Clear();
    calls->Clear();
    frameList = {};
    lateList = {};
    startQueue.clear();
    destroyedObjects.clear();
    destroyedComponents.clear();
    activeScene.reset();
    keptScene.reset();
    if (current == this) {
        current = nullptr;
    }
}

Engine& Engine::Current() {
    if (!current) {
        throw std::logic_error("no engine is running");
    }
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

// --- Scenes

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    builders[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) const {
    return builders.find(name) != builders.end();
}

// Only notes the name; SwitchScene acts on it near the end of a frame, so the component that asks
// lives on until then. Of two requests in one frame the later replaces the earlier.
void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
    }
    pendingScene = std::string(name);
}

const std::string& Engine::ActiveSceneName() const {
    return activeScene->Name();
}

void Engine::SwitchScene() {
    if (!pendingScene) {
        return;
    }
    // Taken and reset before the old scene goes, so a LoadScene made by a hook or by the builder
    // during the switch is kept for the next frame.
    const std::string name = std::move(*pendingScene);
    pendingScene.reset();
    auto it = builders.find(name);
    if (it == builders.end()) {
        LogError("no scene named \"" + name + "\"");
        return;
    }
    // A copy, because the builder may register a scene under its own name, which would replace the
    // function while it runs.
    const SceneBuilder builder = it->second;
    TearDown(*activeScene);
    activeScene = std::make_unique<Scene>(*this, name);
    std::vector<Component*> batch;
    deferredBatch = &batch;
    RunGuarded("scene \"" + name + "\"", [&] { builder(*activeScene); });
    // Cleared before the hooks run, so components that the hooks attach get their own first hooks
    // at once and do not join a batch that is being walked.
    deferredBatch = nullptr;
    ProcessBatch(batch);
    sceneChanged.Invoke(name);
}

void Engine::TearDown(Scene& scene) {
    // OnDestroyed may create new root objects in this scene, so the roots are collected and
    // destroyed again until none are left or the rounds run out.
    for (int round = 0; round < kMaxDestroyRounds && scene.RootCount() > 0; ++round) {
        const std::vector<SceneObject*> roots = scene.Roots();
        for (SceneObject* root : roots) {
            // With the mark already set, a Destroy called on this root from one of the hooks adds
            // no second entry to the destroy queue.
            root->destroying = true;
        }
        DestroyNow(roots);
    }
    if (scene.RootCount() > 0) {
        LogError("scene \"" + scene.Name() + "\" kept making objects while unloading");
        std::vector<SceneObject*> left;
        for (SceneObject* root : scene.Roots()) {
            CollectSubtree(*root, left);
        }
        // What is left goes without further hooks. Each component is still taken out of the
        // schedulers, the per-frame lists and the start queue, which would otherwise point to
        // freed memory after the roots are cleared.
        for (SceneObject* object : left) {
            for (auto& component : object->components) {
                Cleanup(*component);
            }
        }
        scene.roots.clear();
    }
}

// --- Objects

SceneObject& Engine::NewObject(Scene& scene, std::string name, SceneObject* parent) {
    // The object is owned by its parent's children or by the scene's roots. Both hold it by
    // unique_ptr, so the returned reference stays valid when those vectors grow.
    std::unique_ptr<SceneObject> object(new SceneObject(*this, scene, std::move(name)));
    SceneObject& made = *object;
    if (parent) {
        made.parent = parent;
        made.activeInTree = parent->activeInTree;
        parent->children.push_back(std::move(object));
    } else {
        scene.roots.push_back(std::move(object));
    }
    return made;
}

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    return NewObject(parent ? *parent->scene : *activeScene, std::move(name), parent);
}

SceneObject& Engine::CopyObject(const SceneObject& original, SceneObject* copyParent, Scene& scene,
                                const detail::AnchorMap& anchors, SceneObject** root) {
    SceneObject& copy = NewObject(scene, original.name, copyParent);
    // Reported before the components are cloned, so that Copy can find and remove a half-built
    // copy when a clone throws.
    if (!copyParent) {
        *root = &copy;
    }
    copy.tag = original.tag;
    copy.activeFlag = original.activeFlag;
    // Worked out afresh, since the original's ancestors do not count for the copy. A template
    // whose own flag is on but which sits under an inactive parent gives an active copy when that
    // copy is a root.
    copy.activeInTree = original.activeFlag && (!copyParent || copyParent->activeInTree);
    copy.localPosition = original.localPosition;
    copy.localRotation = original.localRotation;
    copy.localScale = original.localScale;
    // Takes the anchor that Copy prepared for this original, so references remapped to that anchor
    // lead to the new object.
    if (original.HasAnchor()) {
        copy.AdoptAnchor(anchors.at(original.Anchor().get()));
    }
    for (const auto& component : original.components) {
        std::unique_ptr<Component> clone = component->type->clone(*component, copy);
        if (component->HasAnchor()) {
            clone->AdoptAnchor(anchors.at(component->Anchor().get()));
        }
        copy.AttachMade(std::move(clone), *component->type);
    }
    for (const auto& child : original.children) {
        CopyObject(*child, &copy, scene, anchors, root);
    }
    return copy;
}

SceneObject& Engine::Copy(const SceneObject& original, SceneObject* parent) {
    std::vector<SceneObject*> originals;
    CollectSubtree(const_cast<SceneObject&>(original), originals);
    detail::AnchorMap anchors;
    // The whole subtree is checked before anything is made, so a component that cannot be copied
    // makes the call throw with no object created. The same pass prepares the new anchors, which
    // must all exist before the first component is cloned, because a reference may point to an
    // object copied later.
    for (const SceneObject* object : originals) {
        for (const auto& component : object->components) {
            if (!component->type || !component->type->clone) {
                throw std::invalid_argument("cannot copy \"" + original.name +
                                            "\": " + component->TypeName() + " on \"" +
                                            object->name + "\" cannot be copied");
            }
            if (component->HasAnchor()) {
                anchors.emplace(component->Anchor().get(), std::make_shared<RefAnchor>());
            }
        }
        if (object->HasAnchor()) {
            anchors.emplace(object->Anchor().get(), std::make_shared<RefAnchor>());
        }
    }

    // The copy is built as a root, away from the original, and placed under `parent` once
    // complete, so copying an object under itself cannot recurse into the copy.
    Scene& scene = parent ? *parent->scene : *activeScene;
    std::vector<Component*> batch;
    // A copy made while a scene or another copy is being built joins that batch, and its hooks
    // wait for the outer build to finish. Otherwise it uses its own batch, and the first hooks of
    // its active components run before Copy returns.
    std::vector<Component*>* outerBatch = deferredBatch;
    if (!outerBatch) {
        deferredBatch = &batch;
    }
    SceneObject* copy = nullptr;
    try {
        detail::AnchorRemapScope remap(anchors);
        CopyObject(original, nullptr, scene, anchors, &copy);
        if (parent) {
            copy->SetParent(parent, false);
        }
    } catch (...) {
        if (copy) {
            std::vector<SceneObject*> made;
            CollectSubtree(*copy, made);
            // Unlinking frees these components, so their entries are taken out first; an outer
            // batch would go on to process them.
            for (SceneObject* object : made) {
                for (auto& component : object->components) {
                    std::erase(*deferredBatch, component.get());
                }
            }
            copy->Unlink();
        }
        deferredBatch = outerBatch;
        throw;
    }
    if (!outerBatch) {
        deferredBatch = nullptr;
        ProcessBatch(batch);
    }
    return *copy;
}

// SwitchScene tears down the active scene alone, so an object moved to the kept scene outlives
// scene changes. A child is made a root first, because a scene owns its objects through its roots;
// the former parent stays where it was.
void Engine::Keep(SceneObject& object) {
    if (object.parent) {
        object.SetParent(nullptr, true);
    }
    if (object.scene == keptScene.get()) {
        return;
    }
    std::unique_ptr<SceneObject> owned = object.Unlink();
    keptScene->roots.push_back(std::move(owned));
    object.MoveToScene(*keptScene);
}

// The active scene comes first, so a search for a single object prefers it to the kept one.
std::vector<SceneObject*> Engine::AllRoots() const {
    std::vector<SceneObject*> roots = activeScene->Roots();
    for (SceneObject* kept : keptScene->Roots()) {
        roots.push_back(kept);
    }
    return roots;
}

namespace {

template <class Match>
void FindActive(SceneObject& object, const Match& match, std::vector<SceneObject*>& found,
                bool firstOnly) {
    // An inactive object ends the search of its whole branch, since nothing below it can be active
    // in the tree. With firstOnly set, the first match in depth-first order, parents before
    // children, stops all further matching.
    if (!object.IsActiveInTree() || (firstOnly && !found.empty())) {
        return;
    }
    if (match(object)) {
        found.push_back(&object);
    }
    for (SceneObject* child : object.Children()) {
        FindActive(*child, match, found, firstOnly);
    }
}

template <class Match>
std::vector<SceneObject*> FindAll(const std::vector<SceneObject*>& roots, const Match& match,
                                  bool firstOnly) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : roots) {
        FindActive(*root, match, found, firstOnly);
    }
    return found;
}

} // namespace

SceneObject* Engine::FindActiveObject(std::string_view name) const {
    auto found = FindAll(
        AllRoots(), [&](const SceneObject& o) { return o.Name() == name; }, true);
    return found.empty() ? nullptr : found.front();
}

SceneObject* Engine::FindObjectTagged(std::string_view tag) const {
    auto found = FindAll(
        AllRoots(), [&](const SceneObject& o) { return o.HasTag(tag); }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> Engine::FindObjectsTagged(std::string_view tag) const {
    return FindAll(
        AllRoots(), [&](const SceneObject& o) { return o.HasTag(tag); }, false);
}

// --- Lifecycle

void Engine::CallHook(Component& component, void (Component::*hook)(), const char* hookName) {
    // The pointer names the base method, but the call is still virtual and reaches the override.
    // An exception ends here as a log entry, so the callers' loops go on to the next component.
    try {
        (component.*hook)();
    } catch (...) {
        LogException(Where(component, hookName), std::current_exception());
    }
}

void Engine::Attached(Component& component) {
    if (deferredBatch) {
        component.deferred = true;
        deferredBatch->push_back(&component);
        return;
    }
    RefreshComponent(component);
}

void Engine::ProcessBatch(const std::vector<Component*>& batch) {
    // The flags are all cleared before the first hook runs. In a single pass, a hook that enabled
    // or disabled a later component of the batch would find it still deferred, and the change
    // would wait.
    for (Component* component : batch) {
        component->deferred = false;
    }
    for (Component* component : batch) {
        RefreshComponent(*component);
    }
}

void Engine::RefreshComponent(Component& component) {
    if (component.deferred) {
        return;
    }
    if (!component.created && component.object->activeInTree) {
        // Set before the hook, so a nested refresh, such as one from SetEnabled inside OnCreated,
        // does not call OnCreated again.
        component.created = true;
        CallHook(component, &Component::OnCreated, "OnCreated");
    }
    // Read again: OnCreated may have changed the state (and already applied it).
    const bool live = component.created && component.enabled && component.object->activeInTree;
    // If OnCreated disables its own component, live is false on both sides here and neither
    // OnEnabled nor OnDisabled is called.
    if (live != component.live) {
        SetLive(component, live);
    }
}

void Engine::SetLive(Component& component, bool live) {
    // The lists are updated before the hook, so a hook that flips the state again is undone
    // correctly by the nested refresh.
    component.live = live;
    if (live) {
        // A component that has not started waits in the start queue and joins the per-frame lists
        // from there. The startQueued flag keeps it to one entry when it is disabled and enabled
        // again before the queue is worked off.
        if (component.started) {
            AddToLists(component);
        } else if (!component.startQueued) {
            component.startQueued = true;
            startQueue.push_back(&component);
        }
        CallHook(component, &Component::OnEnabled, "OnEnabled");
    } else {
        RemoveFromLists(component);
        CallHook(component, &Component::OnDisabled, "OnDisabled");
    }
}

// The stored slot is the component's index in the list, which lets RemoveFromLists find it without
// a search; kNoSlot means it is not listed.
void Engine::AddToLists(Component& component) {
    if (component.type->hasFrame && component.frameSlot == kNoSlot) {
        component.frameSlot = frameList.items.size();
        frameList.items.push_back(&component);
    }
    if (component.type->hasLateFrame && component.lateSlot == kNoSlot) {
        component.lateSlot = lateList.items.size();
        lateList.items.push_back(&component);
    }
}

void Engine::RemoveFromLists(Component& component) {
    // The entry is set to null and not erased, because erasing would shift the slots of later
    // components and disturb a RunFrameSteps loop in progress.
    if (component.frameSlot != kNoSlot) {
        frameList.items[component.frameSlot] = nullptr;
        component.frameSlot = kNoSlot;
        ++frameList.holes;
    }
    if (component.lateSlot != kNoSlot) {
        lateList.items[component.lateSlot] = nullptr;
        component.lateSlot = kNoSlot;
        ++lateList.holes;
    }
}

// The flag keeps repeated calls to one entry. A Ref is stored because the object may be freed
// along with an ancestor before its own entry is reached.
void Engine::MarkDestroyed(SceneObject& object) {
    if (!object.destroying) {
        object.destroying = true;
        destroyedObjects.emplace_back(object);
    }
}

void Engine::MarkDestroyed(Component& component) {
    if (!component.destroying) {
        component.destroying = true;
        destroyedComponents.emplace_back(component);
    }
}

// --- Frames

double Engine::RealTimePrecise() const {
    return clock->Now() - realStart;
}

void Engine::RunFrame() {
    if (inFrame) {
        throw std::logic_error("RunFrame called from inside a frame");
    }
    inFrame = true;
    const double now = clock->Now();
    // A clock that steps back counts as 0 and a long stall as maxFrameTime: with a limit of 0.1, a
    // pause of 3 seconds measures 0.1. The rest is dropped and not carried over, since
    // realLastFrame moves to now either way.
    const double measured = std::clamp(now - realLastFrame, 0.0, static_cast<double>(maxFrameTime));
    realLastFrame = now;
    frameTime = fixedFrameTime ? *fixedFrameTime : static_cast<float>(measured);
    gameTime += frameTime;
    ++frameCount;

    if (inputHook) {
        RunGuarded("input", inputHook);
    }
    // A component started here is listed before the next step takes its count, so its first
    // OnFrame follows in this same frame.
    StartPending();
    RunFrameSteps(false);
    calls->RunDue(gameTime);
    sequences->ResumeReady();
    RunFrameSteps(true);
    // Marked objects go before the scene changes, and the render hook comes last, so a newly built
    // scene is what gets drawn in the frame that switched to it.
    DestroyPending();
    SwitchScene();
    if (renderHook) {
        RunGuarded("render", renderHook);
    }
    inFrame = false;
}

void Engine::StartPending() {
    std::vector<Component*> batch;
    // Swapped out so that components first enabled by an OnStarted hook collect in the empty queue
    // and start next frame.
    batch.swap(startQueue);
    for (Component* component : batch) {
        if (!component) {
            continue; // destroyed while waiting
        }
        component->startQueued = false;
        if (!component->live || component->started) {
            continue; // queued again when it is next enabled
        }
        // Marked and listed before the hook, so an OnStarted that disables its own component takes
        // it off the lists again. Listing it afterwards would leave a disabled component being
        // visited.
        component->started = true;
        AddToLists(*component);
        CallHook(*component, &Component::OnStarted, "OnStarted");
    }
}

void Engine::RunFrameSteps(bool late) {
    FrameList& list = late ? lateList : frameList;
    // Components that join during the step are first visited next frame.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time, because a hook may append to the list and move its storage. A
        // component disabled earlier in this step is null here and is skipped.
        Component* component = list.items[i];
        if (!component) {
            continue;
        }
        try {
            if (late) {
                component->OnLateFrame();
            } else {
                component->OnFrame();
            }
        } catch (...) {
            LogException(Where(*component, late ? "OnLateFrame" : "OnFrame"),
                         std::current_exception());
        }
    }
    // Closes the gaps now that no loop depends on the indexes, and gives the survivors their new
    // slots: A, null, C becomes A, C, and C's slot goes from 2 to 1.
    if (list.holes > 0) {
        std::size_t kept = 0;
        for (Component* component : list.items) {
            if (component) {
                (late ? component->lateSlot : component->frameSlot) = kept;
                list.items[kept++] = component;
            }
        }
        list.items.resize(kept);
        list.holes = 0;
    }
}

void Engine::DestroyPending() {
    for (int round = 0;
         round < kMaxDestroyRounds && (!destroyedObjects.empty() || !destroyedComponents.empty());
         ++round) {
        // Taken out of the queues first, so whatever the hooks mark gathers for the next round.
        // Marks left after the last round stay queued for the next frame.
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyedObjects);
        std::vector<Ref<Component>> components;
        components.swap(destroyedComponents);

        std::vector<SceneObject*> roots;
        for (const Ref<SceneObject>& ref : objects) {
            SceneObject* object = ref.Get();
            if (!object) {
                continue;
            }
            // One whose ancestor is destroyed too goes with that ancestor.
            bool underDestroyed = false;
            // If a parent and its child are both marked, only the parent is passed on. Passing
            // both would collect the child's components twice and run their OnDestroyed twice.
            for (SceneObject* a = object->parent; a && !underDestroyed; a = a->parent) {
                underDestroyed = a->destroying;
            }
            if (!underDestroyed) {
                roots.push_back(object);
            }
        }
        DestroyNow(roots);
        // Handled after the objects, so a component whose object was just freed is skipped here
        // and gets no second round of hooks.
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.Get()) {
                DestroyComponentNow(*component);
            }
        }
    }
}

void Engine::DestroyNow(const std::vector<SceneObject*>& roots) {
    if (roots.empty()) {
        return;
    }
    std::vector<Ref<SceneObject>> rootRefs(roots.begin(), roots.end());
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) {
        CollectSubtree(*root, objects);
    }
    std::vector<Component*> components;
    for (SceneObject* object : objects) {
        for (auto& component : object->components) {
            components.push_back(component.get());
        }
    }
    // Nothing is freed until every hook has run, so these pointers stay valid.
    for (Component* component : components) {
        if (component->live) {
            SetLive(*component, false);
        }
    }
    for (Component* component : components) {
        if (component->created) {
            CallHook(*component, &Component::OnDestroyed, "OnDestroyed");
        }
    }
    // Collected again: the hooks may have added objects or components below these roots.
    for (const Ref<SceneObject>& ref : rootRefs) {
        SceneObject* root = ref.Get();
        if (!root) {
            continue;
        }
        std::vector<SceneObject*> subtree;
        CollectSubtree(*root, subtree);
        for (SceneObject* object : subtree) {
            for (auto& component : object->components) {
                Cleanup(*component);
            }
            object->ReleaseAnchor();
        }
        root->Unlink(); // frees it, its components and its subtree
    }
}

void Engine::DestroyComponentNow(Component& component) {
    if (component.live) {
        SetLive(component, false);
    }
    if (component.created) {
        CallHook(component, &Component::OnDestroyed, "OnDestroyed");
    }
    Cleanup(component);
    // Erasing the entry frees the component, so the reference passed in must not be used after
    // this.
    auto& owned = component.object->components;
    std::erase_if(owned, [&](const auto& c) { return c.get() == &component; });
}

// Takes the component out of each place that holds a raw pointer to it, and calls no hooks itself.
// Its entry in the start queue becomes null, which StartPending skips.
void Engine::Cleanup(Component& component) {
    sequences->StopAll(component);
    calls->CancelAll(component);
    RemoveFromLists(component);
    component.live = false;
    if (component.startQueued) {
        std::replace(startQueue.begin(), startQueue.end(), &component,
                     static_cast<Component*>(nullptr));
        component.startQueued = false;
    }
    component.ReleaseAnchor();
}

// Works on the one running engine and throws std::logic_error when there is none.
SceneObject& Copy(const SceneObject& original, SceneObject* parent) {
    return Engine::Current().Copy(original, parent);
}

} // namespace platform

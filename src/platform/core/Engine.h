// The engine of one program run: the loaded scene and the kept objects, the registry of scene
// builders, the frame loop, time, timed sequences and delayed calls. One exists at a time
// (Engine::Current); tests make a fresh one for each case.
//
// One frame (RunFrame), in this order:
//   1. time advances; input (the input hook)
//   2. start pending components (OnStarted)
//   3. every-frame steps (OnFrame)
//   4. due delayed and repeating calls
//   5. timed sequences whose wait is over
//   6. late every-frame steps (OnLateFrame)
//   7. destroy what was destroyed
//   8. switch scene if one was asked for
//   9. render (the render hook)
// Every step of every component runs inside the error boundary.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Clock.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class CallScheduler;
class SequenceRunner;

struct EngineOptions {
    // Real time; a steady clock when empty.
    std::shared_ptr<Clock> clock;
    // Game time per frame; measured from the clock when empty.
    std::optional<float> fixedFrameTime;
    // A measured frame time never exceeds this, so a stall does not jump the game ahead.
    float maxFrameTime = 1.0f / 3.0f;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Frees every object without running hooks: nothing happens at shutdown.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when no engine exists.
    static Engine& Current();
    static bool Exists();

    // --- Scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Replaces the loaded scene at the end of the current (or next) frame: the old scene's
    // objects get OnDisabled / OnDestroyed and are freed, then the builder runs and the scene
    // changed list is invoked with the name. The last request in a frame wins. Throws
    // std::invalid_argument for a name that was never registered (nothing changes then).
    void LoadScene(std::string_view name);
    // Empty before the first scene is loaded.
    const std::string& ActiveSceneName() const;
    Scene& ActiveScene() { return *activeScene; }
    CallbackList<const std::string&>& SceneChanged() { return sceneChanged; }

    // --- Objects
    // In the parent's scene, or a root of the loaded scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Copies `original` with its subtree and components under `parent` (a root of the loaded
    // scene when null), keeping its local transform. References inside the copied components
    // that point into the original subtree point into the copy; callback lists keep their target
    // subscriptions, re-pointed alike, and leave function subscriptions behind (CallbackList.h),
    // so nothing in the copy calls into the original. The copy's components get
    // OnCreated / OnEnabled once the whole copy exists. Throws std::invalid_argument if a
    // component of the subtree cannot be copied (then nothing is made).
    SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);
    // Moves a root object (and its subtree) out of the loaded scene so that it outlives scene
    // loads; a child is first detached keeping its world transform.
    void Keep(SceneObject& object);

    // Searches the loaded scene, then the kept objects; active objects only.
    SceneObject* FindActiveObject(std::string_view name) const;
    SceneObject* FindObjectTagged(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsTagged(std::string_view tag) const;
    template <class T> T* FindComponentInScene(bool includeInactive = false) const {
        for (SceneObject* root : AllRoots()) {
            if (T* found = root->FindComponentBelow<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindComponentsInScene(bool includeInactive = false) const {
        std::vector<T*> found;
        for (SceneObject* root : AllRoots()) {
            for (T* c : root->FindComponentsBelow<T>(includeInactive)) {
                found.push_back(c);
            }
        }
        return found;
    }
    // Roots of the loaded scene, then the kept roots.
    std::vector<SceneObject*> AllRoots() const;

    // --- Frames
    void RunFrame();
    bool InFrame() const { return inFrame; }
    void SetInputHook(std::function<void()> hook) { inputHook = std::move(hook); }
    void SetRenderHook(std::function<void()> hook) { renderHook = std::move(hook); }

    // --- Time (see Time.h)
    float Time() const { return static_cast<float>(gameTime); }
    double TimePrecise() const { return gameTime; }
    float FrameTime() const { return frameTime; }
    float RealTime() const { return static_cast<float>(RealTimePrecise()); }
    double RealTimePrecise() const;
    std::uint64_t FrameCount() const { return frameCount; }
    void SetFixedFrameTime(std::optional<float> frameTime) { fixedFrameTime = frameTime; }
    std::optional<float> FixedFrameTime() const { return fixedFrameTime; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;

    // Components visited every frame; removal leaves a hole that is closed after the step.
    struct FrameList {
        std::vector<Component*> items;
        std::size_t holes = 0;
    };

    SceneObject& NewObject(Scene& scene, std::string name, SceneObject* parent);
    SceneObject&
    CopyObject(const SceneObject& original, SceneObject* copyParent, Scene& scene,
               const std::unordered_map<const RefAnchor*, std::shared_ptr<RefAnchor>>& anchors,
               SceneObject** root);

    // Lifecycle.
    void Attached(Component& component);
    void RefreshComponent(Component& component);
    void SetLive(Component& component, bool live);
    void ProcessBatch(const std::vector<Component*>& batch);
    void CallHook(Component& component, void (Component::*hook)(), const char* hookName);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    void MarkDestroyed(SceneObject& object);
    void MarkDestroyed(Component& component);

    // Frame steps.
    void StartPending();
    void RunFrameSteps(bool late);
    void DestroyPending();
    void SwitchScene();

    // Destruction: hooks first for everything, then cleanup, then freeing.
    void DestroyNow(const std::vector<SceneObject*>& roots);
    void DestroyComponentNow(Component& component);
    void Cleanup(Component& component);
    void TearDown(Scene& scene);

    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> keptScene;
    std::optional<std::string> pendingScene;
    CallbackList<const std::string&> sceneChanged;

    FrameList frameList;
    FrameList lateList;
    std::vector<Component*> startQueue;
    // While a scene or a copy is being built, its components wait here for their first hooks.
    std::vector<Component*>* deferredBatch = nullptr;
    std::vector<Ref<SceneObject>> destroyedObjects;
    std::vector<Ref<Component>> destroyedComponents;
    std::unique_ptr<SequenceRunner> sequences;
    std::unique_ptr<CallScheduler> calls;

    std::function<void()> inputHook;
    std::function<void()> renderHook;
    std::shared_ptr<Clock> clock;
    double realStart = 0.0;
    double realLastFrame = 0.0;
    std::optional<float> fixedFrameTime;
    float maxFrameTime;
    double gameTime = 0.0;
    float frameTime = 0.0f;
    std::uint64_t frameCount = 0;
    bool inFrame = false;
};

// Shorthand for Engine::Current().Copy.
SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);

} // namespace platform

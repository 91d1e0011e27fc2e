// The engine's screen reader: keeps the focus and the reading order of the loaded screen as weak
// references, reads through the Speech service, and forgets the screen's elements when the scene
// changes. Install it with InstallScreenReader() (or Services::Set<ScreenReader>).
#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Ref.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ScreenReader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Engine;

class StandardScreenReader final : public ScreenReader {
public:
    StandardScreenReader();
    ~StandardScreenReader() override;
    StandardScreenReader(const StandardScreenReader&) = delete;
    StandardScreenReader& operator=(const StandardScreenReader&) = delete;

    bool IsEnabled() const override { return enabled; }
    bool IsActive() const override { return enabled && !paused; }
    // Turning it off stops the voice and drops the focus. The notice is said either way.
    void SetEnabled(bool value, bool spokenNotice) override;
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }
    bool IsPaused() const override { return paused; }
    bool SpeaksDisabledControls() const override { return speaksDisabledControls; }
    // Off by default: buttons that cannot be pressed are passed over.
    void SetSpeaksDisabledControls(bool value) { speaksDisabledControls = value; }

    // Skippable: dropped while the voice is speaking (and cut by later interruptible speech).
    // Interruptible: cuts what is being said. Silent while the reader is off; speaks while it
    // is paused.
    void Speak(std::string_view text, SpeechPriority priority) override;
    void StopSpeaking() override;
    bool IsSpeaking() const override;

    // Focusing reads the element (see FocusText) while the reader is active; focusing the
    // element that has the focus reads it again. An element inside a scroll panel is scrolled
    // into view.
    void SetFocus(SceneObject* object) override;
    void AnnounceScreen(std::string_view where, SceneObject* first) override;
    SceneObject* FocusedObject() const override;
    AccessibleElement* FocusedElement() const override;
    void ReadFocusedElement() override;
    // Next and Previous keep the focus on its element while it is still in the order; when it
    // left (hidden, or behind a scope that opened) they go on from where it was in the order
    // before, or from the near end of the order.
    void RecomputeReadingOrder(SceneObject* root = nullptr) override;
    std::vector<AccessibleElement*> ReadingOrder() override;

    void Next() override;
    void Previous() override;
    void Activate() override;

    void SetLeftBoundHandler(Owner owner, std::function<void()> handler) override;
    void SetRightBoundHandler(Owner owner, std::function<void()> handler) override;
    void ClearBoundHandlers() override;

private:
    struct BoundHandler {
        Owner owner;
        std::function<void()> function;
    };
    // Ties the reader to the running engine's scene changes; lapses with the engine.
    struct EngineLink {
        StandardScreenReader* reader = nullptr;
    };

    // Subscribes to the running engine's scene changes when not yet subscribed to it.
    void FollowEngine();
    void OnSceneChanged(Engine& engine);
    // Whether the reader may stop on the element now.
    bool Includes(AccessibleElement& element) const;
    // Builds the order of the screen as it is now (see RecomputeReadingOrder), keeps it in
    // `order` and returns it.
    std::vector<AccessibleElement*> CurrentOrder();
    // Focuses `element` and reads it, with `preface` said first when it is not empty.
    void MoveFocus(AccessibleElement* element, std::string_view preface = {});
    // Tells the focused element it lost the focus, and forgets it.
    void DropFocus();
    // Runs the element's AutoInitialize the first time the reader meets it.
    static void InitializeOnce(AccessibleElement& element);
    void Step(int direction);
    static void RunBoundHandler(const std::optional<BoundHandler>& handler);

    bool enabled = false;
    bool paused = false;
    bool speaksDisabledControls = false;
    Ref<AccessibleElement> focused;
    // The order as last built: where the focus was, when its element has left the order since.
    std::vector<Ref<AccessibleElement>> order;
    Ref<SceneObject> orderRoot;
    std::optional<BoundHandler> leftBound;
    std::optional<BoundHandler> rightBound;
    std::weak_ptr<EngineLink> engineLink;
};

// The short role said after an element's label (", botón" for buttons; nothing for texts,
// pictures and the app's own kinds), and the whole text said, interruptibly, when an element
// receives the focus: label, role, and ", no disponible" for a button that cannot be pressed.
// An element without a label is not read.
std::string RoleSuffix(AccessibleKind kind);
std::string FocusText(AccessibleElement& element);

// Makes a StandardScreenReader the ScreenReader service, on or off, and returns it.
std::shared_ptr<StandardScreenReader> InstallScreenReader(bool enabled);

} // namespace platform

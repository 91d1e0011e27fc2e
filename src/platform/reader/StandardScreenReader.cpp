/*
 * Keeps one focused element and a reading order for the active scene, and turns focus moves into
 * speech. SetFocus, AnnounceScreen, Next and Previous all end in MoveFocus, which shifts the
 * highlight, scrolls the element into view and has it read. The order is rebuilt from the scene
 * whenever it is needed; the stored copy serves to find the place of a focused element that has
 * since left it. Focus and order are held as weak references, so each use has to allow for an
 * element that is gone.
 */
#include "platform/reader/StandardScreenReader.h"

#include "platform/core/Engine.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Services.h"
#include "platform/reader/ReadingOrder.h"
#include "platform/reader/ReadingScope.h"
#include "platform/reader/Speech.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view enabledNotice = "Lector de pantalla activado";
constexpr std::string_view disabledNotice = "Lector de pantalla desactivado";

// Looked up on each call, so a voice registered or replaced later is picked up. Null when there is
// none, which callers have to check.
Speech* Voice() {
    return Services::TryGet<Speech>();
}

} // namespace

std::string RoleSuffix(AccessibleKind kind) {
    switch (kind) {
    case AccessibleKind::Button:
        return ", botón";
    case AccessibleKind::Toggle:
        return ", casilla";
    case AccessibleKind::Slider:
        return ", control deslizante";
    case AccessibleKind::Dropdown:
        return ", lista desplegable";
    case AccessibleKind::TextEdit:
        return ", campo de texto";
    default:
        return {};
    }
}

std::string FocusText(AccessibleElement& element) {
    std::string text = element.SpokenLabel();
    // Returning before the role is added keeps an unlabelled button from being read as a bare ",
    // botón". Speak ignores the empty text.
    if (text.empty()) {
        return text;
    }
    text += RoleSuffix(element.kind);
    // A button labelled "Jugar" that cannot be pressed gives "Jugar, botón, no disponible"; other
    // kinds get only their role.
    if (element.kind == AccessibleKind::Button && !element.IsInteractable()) {
        text += ", no disponible";
    }
    return text;
}

StandardScreenReader::StandardScreenReader() {
    FollowEngine();
}

StandardScreenReader::~StandardScreenReader() {
    // The subscription can outlive the reader, since the engine's list owns the link. Clearing the
    // pointer turns the remaining handler into a no-op instead of a call on a destroyed reader.
    if (auto link = engineLink.lock()) {
        link->reader = nullptr;
    }
}

void StandardScreenReader::FollowEngine() {
    // A live link means the reader is already subscribed, and a second handler would run each
    // scene change twice. With no engine yet nothing happens, which is why other methods call this
    // again later.
    if (!engineLink.expired() || !Engine::Exists()) {
        return;
    }
    // The list holds the only strong pointer, so the link expires when the engine goes and the
    // next engine is followed in turn.
    auto link = std::make_shared<EngineLink>();
    link->reader = this;
    engineLink = link;
    Engine& engine = Engine::Current();
    engine.SceneChanged().Add(noOwner, [link, &engine](const std::string&) {
        if (link->reader) {
            link->reader->OnSceneChanged(engine);
        }
    });
}

void StandardScreenReader::OnSceneChanged(Engine& engine) {
    // Elements of the new scene that took the focus while it was being built stay; everything
    // of the old screen (and of the kept objects) is forgotten.
    auto stale = [&](const Ref<AccessibleElement>& element) {
        // An empty reference counts as stale too, so elements already destroyed are removed from
        // the order along with those of other scenes.
        return !element || &element->Object().OwnerScene() != &engine.ActiveScene();
    };
    if (stale(focused)) {
        DropFocus();
    }
    std::erase_if(order, stale);
    if (orderRoot && &orderRoot->OwnerScene() != &engine.ActiveScene()) {
        orderRoot.Reset();
    }
}

void StandardScreenReader::DropFocus() {
    AccessibleElement* element = focused.Get();
    // Forgotten before the element is told, so code run by HoverHighlight already finds no focus.
    focused.Reset();
    if (element != nullptr) {
        RunGuarded("screen reader", [&] { element->HoverHighlight(false); });
    }
}

void StandardScreenReader::InitializeOnce(AccessibleElement& element) {
    if (!element.autoInitialized.done) {
        // Set before the call, so an AutoInitialize that fails or leads back here is not run
        // again. The flag lives on the element and therefore holds across scans.
        element.autoInitialized.done = true;
        RunGuarded("screen reader", [&] { element.AutoInitialize(); });
    }
}

void StandardScreenReader::SetEnabled(bool value, bool spokenNotice) {
    FollowEngine();
    // Only going from on to off silences the voice and drops the focus. It comes before the notice
    // below, which StopSpeaking would otherwise cut off.
    if (!value && enabled) {
        StopSpeaking();
        DropFocus();
    }
    // The paused flag is left alone: a reader enabled while paused stays inactive until Resume.
    enabled = value;
    // The notice is the one thing said while the reader is off: the user must hear it go.
    if (spokenNotice) {
        if (Speech* voice = Voice()) {
            // Goes straight to the voice, because Speak drops everything once `enabled` is false.
            voice->Speak(value ? enabledNotice : disabledNotice);
        }
    }
}

void StandardScreenReader::Speak(std::string_view text, SpeechPriority priority) {
    Speech* voice = Voice();
    // An empty text passed on would interrupt the voice, so it is ignored here; StopSpeaking is
    // the way to interrupt. Pausing is not tested: the methods that read elements check IsActive
    // themselves.
    if (!enabled || voice == nullptr || text.empty()) {
        return;
    }
    if (priority == SpeechPriority::Skippable && voice->IsSpeaking()) {
        return;
    }
    voice->Speak(text);
}

void StandardScreenReader::StopSpeaking() {
    if (Speech* voice = Voice()) {
        voice->Stop();
    }
}

bool StandardScreenReader::IsSpeaking() const {
    Speech* voice = Voice();
    return voice != nullptr && voice->IsSpeaking();
}

bool StandardScreenReader::Includes(AccessibleElement& element) const {
    if (element.IsElementActive()) {
        return true;
    }
    // A button that cannot be pressed is still on screen; read it only when asked to.
    return speaksDisabledControls && element.kind == AccessibleKind::Button &&
           element.IsEnabledInTree() && !element.IsDestroying() &&
           element.PlaceObject().IsActiveInTree();
}

void StandardScreenReader::SetFocus(SceneObject* object) {
    FollowEngine();
    // Null leaves the focus where it is; it does not clear it.
    if (object == nullptr) {
        return;
    }
    AccessibleElement* element = object->FindComponentBelow<AccessibleElement>();
    if (element == nullptr) {
        return;
    }
    // Comes before Includes and the reading, so both see the element after its own set-up.
    InitializeOnce(*element);
    if (Includes(*element)) {
        MoveFocus(element);
        // Where the focus now is in the order, for a gesture that comes after the element went.
        CurrentOrder();
    }
}

void StandardScreenReader::AnnounceScreen(std::string_view where, SceneObject* first) {
    FollowEngine();
    AccessibleElement* element =
        first != nullptr ? first->FindComponentBelow<AccessibleElement>() : nullptr;
    if (element != nullptr) {
        InitializeOnce(*element);
    }
    // Stays false if the check fails, and then only the place is announced.
    bool included = false;
    if (element != nullptr) {
        RunGuarded("screen reader", [&] { included = Includes(*element); });
    }
    if (included) {
        MoveFocus(element, where);
        CurrentOrder();
    } else if (IsActive()) {
        Speak(where, SpeechPriority::Interruptible);
    }
}

void StandardScreenReader::MoveFocus(AccessibleElement* element, std::string_view preface) {
    AccessibleElement* previous = focused.Get();
    // The focus moves even while the reader is off or paused; only the speech depends on IsActive.
    // Focusing the same element again skips both highlight calls but still scrolls and reads.
    focused = element;
    if (previous != nullptr && previous != element) {
        RunGuarded("screen reader", [&] { previous->HoverHighlight(false); });
    }
    if (previous != element) {
        RunGuarded("screen reader", [&] { element->HoverHighlight(true); });
    }
    // What is read must be on screen: a paragraph further down a long text scrolls up.
    if (ScrollPanel* panel = element->PlaceObject().FindComponentAbove<ScrollPanel>(true)) {
        if (const UiRect* rect = element->PlaceObject().FindComponent<UiRect>()) {
            RunGuarded("screen reader", [&] { panel->Reveal(*rect); });
        }
    }
    if (preface.empty()) {
        ReadFocusedElement();
        return;
    }
    if (!IsActive()) {
        return;
    }
    std::string text;
    if (RunGuarded("screen reader", [&] { text = FocusText(*element); })) {
        // Preface and element go out as one text, since a second interruptible Speak would cut off
        // the first: "Ajustes" and "Volver, botón" become "Ajustes. Volver, botón".
        Speak(text.empty() ? std::string(preface) : std::string(preface) + ". " + text,
              SpeechPriority::Interruptible);
    }
}

SceneObject* StandardScreenReader::FocusedObject() const {
    AccessibleElement* element = focused.Get();
    return element ? &element->Object() : nullptr;
}

AccessibleElement* StandardScreenReader::FocusedElement() const {
    return focused.Get();
}

void StandardScreenReader::ReadFocusedElement() {
    AccessibleElement* element = focused.Get();
    if (element == nullptr || !IsActive()) {
        return;
    }
    std::string text;
    if (RunGuarded("screen reader", [&] { text = FocusText(*element); })) {
        // Without a label the text is empty, so Speak returns and whatever is being said goes on.
        Speak(text, SpeechPriority::Interruptible);
    }
}

void StandardScreenReader::RecomputeReadingOrder(SceneObject* root) {
    FollowEngine();
    // The root is remembered and shapes every later rebuild until another call replaces it, null
    // included, or the scene changes.
    orderRoot = root;
    CurrentOrder();
}

std::vector<AccessibleElement*> StandardScreenReader::CurrentOrder() {
    FollowEngine();
    // Emptied first, so without an engine both the stored order and the result are empty. Step has
    // to copy the old order before calling this.
    order.clear();
    if (!Engine::Exists()) {
        return {};
    }
    const ReadingScope* scope = CurrentReadingScope();
    const SceneObject* root = orderRoot.Get();
    std::vector<AccessibleElement*> first;
    std::vector<AccessibleElement*> rest;
    for (AccessibleElement* element :
         Engine::Current().FindComponentsInScene<AccessibleElement>()) {
        if (!element->IsEnabledInTree()) {
            continue;
        }
        // Behind a shown overlay, panel or dialog: not on the way while it is open.
        if (scope != nullptr && !scope->Holds(element->Object())) {
            continue;
        }
        InitializeOnce(*element);
        bool included = false;
        RunGuarded("screen reader", [&] { included = Includes(*element); });
        if (!included) {
            continue;
        }
        // A shown scope's own elements come first, then what it lets through; else the
        // elements below the root given, then the rest.
        const bool below = scope != nullptr
                               ? element->Object().IsDescendantOf(scope->Object()) ||
                                     &element->Object() == &scope->Object()
                               : root != nullptr && element->Object().IsDescendantOf(*root);
        (below || (scope == nullptr && root == nullptr) ? first : rest).push_back(element);
    }
    // The groups are sorted apart and then joined, so position never mixes them: with B and C
    // below the root and A above them outside it, the order is B, C, A. Without scope or root
    // everything is in `first`.
    SortInReadingOrder(first);
    SortInReadingOrder(rest);
    first.insert(first.end(), rest.begin(), rest.end());
    for (AccessibleElement* element : first) {
        order.emplace_back(element);
    }
    return first;
}

std::vector<AccessibleElement*> StandardScreenReader::ReadingOrder() {
    // Also replaces the stored order, which the next Step takes as the order before.
    return CurrentOrder();
}

void StandardScreenReader::Next() {
    Step(+1);
}

void StandardScreenReader::Previous() {
    Step(-1);
}

void StandardScreenReader::Step(int direction) {
    if (!IsActive()) {
        return;
    }
    // Copied now because CurrentOrder overwrites `order`.
    const std::vector<Ref<AccessibleElement>> before = order;
    const std::vector<AccessibleElement*> current = CurrentOrder();
    const auto at = std::find(current.begin(), current.end(), focused.Get());
    if (at == current.end() && focused) {
        // The focused element left the order (hidden, or behind a scope that opened): go on
        // from where it was, to the next element of the order before that is still there.
        const auto was = std::find_if(before.begin(), before.end(), [&](const auto& element) {
            return element.Get() == focused.Get();
        });
        if (was != before.end()) {
            // With A, B, C, D before and B now hidden, Next starts at index 2 (C) and tries D if C
            // is gone too; Previous starts at 0 (A). The index is signed so that stepping below 0
            // ends the loop instead of wrapping.
            auto index = static_cast<long>(was - before.begin()) + direction;
            for (; index >= 0 && index < static_cast<long>(before.size()); index += direction) {
                AccessibleElement* candidate = before[static_cast<std::size_t>(index)].Get();
                // A destroyed candidate is null here and never found in `current`, so it is passed
                // over.
                if (std::find(current.begin(), current.end(), candidate) != current.end()) {
                    MoveFocus(candidate);
                    return;
                }
            }
        }
    }
    // Also reached when the search above ran out: if D was last and vanished, Next starts again at
    // the front, without running the bound handler.
    if (at == current.end()) {
        // Nothing focused on this screen: start at the near end.
        if (!current.empty()) {
            MoveFocus(direction > 0 ? current.front() : current.back());
        }
        return;
    }
    const auto index = static_cast<long>(at - current.begin()) + direction;
    // At either end the focus stays put and the handler runs instead: with three elements, Next
    // from index 2 gives 3 and calls the right one.
    if (index < 0) {
        RunBoundHandler(leftBound);
    } else if (index >= static_cast<long>(current.size())) {
        RunBoundHandler(rightBound);
    } else {
        MoveFocus(current[static_cast<std::size_t>(index)]);
    }
}

void StandardScreenReader::RunBoundHandler(const std::optional<BoundHandler>& handler) {
    // A handler whose owner is gone is skipped, as its function may refer to that owner.
    if (!handler || !handler->owner.Alive() || !handler->function) {
        return;
    }
    // A copy: the handler may replace itself.
    const std::function<void()> function = handler->function;
    RunGuarded("screen reader bound handler", function);
}

void StandardScreenReader::Activate() {
    if (!IsActive()) {
        return;
    }
    AccessibleElement* element = focused.Get();
    if (element == nullptr) {
        return;
    }
    bool included = false;
    // Checked again because the element may have been hidden since it took the focus.
    RunGuarded("screen reader", [&] { included = Includes(*element); });
    if (included) {
        RunGuarded("screen reader activation", [&] { element->Interact(); });
    }
}

void StandardScreenReader::SetLeftBoundHandler(Owner owner, std::function<void()> handler) {
    // Each side holds one handler; setting it replaces the earlier one.
    leftBound = BoundHandler{std::move(owner), std::move(handler)};
}

void StandardScreenReader::SetRightBoundHandler(Owner owner, std::function<void()> handler) {
    rightBound = BoundHandler{std::move(owner), std::move(handler)};
}

void StandardScreenReader::ClearBoundHandlers() {
    leftBound.reset();
    rightBound.reset();
}

std::shared_ptr<StandardScreenReader> InstallScreenReader(bool enabled) {
    auto reader = std::make_shared<StandardScreenReader>();
    // Switched without a notice, so start-up is silent. The service is registered even when off,
    // so it can be enabled later.
    reader->SetEnabled(enabled, false);
    Services::Set<ScreenReader>(reader);
    return reader;
}

} // namespace platform

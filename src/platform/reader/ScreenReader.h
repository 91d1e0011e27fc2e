// The screen reader: accessibility on or off, the focused element and the reading order of the
// screen, swipe navigation with handlers for swiping past either end, activation, and speech
// through the Speech service. A process-wide service (Services::Get<ScreenReader>()); gestures
// come from the keyboard (arrows, Enter) or, while it is on, one-finger swipes and a double tap.
#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AccessibleElement;

enum class SpeechPriority {
    // Said unless something is being said already; a later interruptible text cuts it short.
    Skippable,
    // Cuts short whatever is being said.
    Interruptible,
};

class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    // --- State
    // Accessibility mode on (the user's setting).
    virtual bool IsEnabled() const = 0;
    // On and not paused: gestures move the focus and elements are read.
    virtual bool IsActive() const = 0;
    // Turns accessibility on or off; with a notice, says so ("Lector de pantalla activado" /
    // "desactivado").
    virtual void SetEnabled(bool enabled, bool spokenNotice) = 0;
    // While paused the reader neither reads nor takes gestures; speech asked for still plays.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;
    // Whether elements that are not interactable are read too.
    virtual bool SpeaksDisabledControls() const = 0;

    // --- Speech
    virtual void Speak(std::string_view text, SpeechPriority priority) = 0;
    virtual void StopSpeaking() = 0;
    virtual bool IsSpeaking() const = 0;

    // --- Focus and order
    // Focuses the accessible element on `object` (or its first accessible descendant) and reads
    // it; nothing happens when there is none or it is not active.
    virtual void SetFocus(SceneObject* object) = 0;
    // Focuses like SetFocus and says `where` first, in the same utterance ("Términos y
    // condiciones. Términos y condiciones de uso"): how a screen that opens says where the user
    // is. Without an element to focus it says `where` alone.
    virtual void AnnounceScreen(std::string_view where, SceneObject* first) = 0;
    virtual SceneObject* FocusedObject() const = 0;
    virtual AccessibleElement* FocusedElement() const = 0;
    virtual void ReadFocusedElement() = 0;
    // From now on (until the scene changes or the next call) the elements below `root` come
    // first in the reading order, the rest of the screen after them; without a root, the whole
    // screen in its order. The order itself is made afresh for every gesture, so that it always
    // holds what the screen shows; while a ReadingScope is shown, it holds only that scope's.
    virtual void RecomputeReadingOrder(SceneObject* root = nullptr) = 0;
    // The reading order as the screen is now (elements the reader may stop on only).
    virtual std::vector<AccessibleElement*> ReadingOrder() = 0;

    // --- Gestures (also what the keyboard and touch swipes call)
    virtual void Next() = 0;
    virtual void Previous() = 0;
    virtual void Activate() = 0;

    // --- Handlers for swiping before the first element (left bound) and past the last (right
    // bound). One of each at a time; setting one replaces it. A handler whose owner is gone is
    // never called.
    virtual void SetLeftBoundHandler(Owner owner, std::function<void()> handler) = 0;
    virtual void SetRightBoundHandler(Owner owner, std::function<void()> handler) = 0;
    virtual void ClearBoundHandlers() = 0;
};

} // namespace platform

/*
 * Hooks the note view into an enabled screen reader. The check is made once at start and
 * remembered, so a reader turned on later gets no handlers from here, and OnDestroyed clears them
 * just when OnStarted had set them up.
 */
#include "viewer/ReaderManager_MainBill.h"

#include "platform/core/Log.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

namespace {

std::string FocusedName(const platform::ScreenReader& reader) {
    const platform::SceneObject* focused = reader.FocusedObject();
    return focused ? focused->Name() : std::string();
}

} // namespace

void ReaderManager_MainBill::OnStarted() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    isAccesibilityEnabled = reader && reader->IsEnabled();
    if (!isAccesibilityEnabled) {
        return;
    }
    reader->SetLeftBoundHandler(*this, [this] { OnLeftBound(); });
    reader->SetRightBoundHandler(*this, [this] { OnRightBound(); });
    StartSequence(FocusFront());
}

platform::Sequence ReaderManager_MainBill::FocusFront() {
    co_await platform::next_frame();
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->SetFocus(billFront.Get());
    }
}

// The rules go by the focused object's scene name, so renaming one of these objects silently drops
// its rule. Another name leaves the focus alone.
void ReaderManager_MainBill::OnLeftBound() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (!reader) {
        return;
    }
    const std::string name = FocusedName(*reader);
    platform::Log("Left border! Current element: " + name);
    if (name == "FlipButton" || name == "ShowUVButton" || name == "TitleText") {
        platform::Log("Go to Help Button!");
        reader->SetFocus(buttonHelp.Get());
    } else if (name == "ElementoSeguridad") {
        platform::Log("Go to Billete!");
        if (billTransform && billTransform->ChildCount() >= 2) {
            platform::SceneObject& front = billTransform->Child(0);
            // Child 0 is the front; when it is inactive, the back, child 1, is showing.
            reader->SetFocus(front.ActiveFlag() ? &front : &billTransform->Child(1));
        }
    }
}

// Logs the name and leaves the focus where it is.
void ReaderManager_MainBill::OnRightBound() {
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        platform::Log("Right border! Current element: " + FocusedName(*reader));
    }
}

// The handlers capture this object, so they must not outlive it.
void ReaderManager_MainBill::OnDestroyed() {
    if (!isAccesibilityEnabled) {
        return;
    }
    if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
        reader->ClearBoundHandlers();
    }
}

/*
 * Steers the screen reader on the help screen. OnStarted registers the two border handlers when a
 * reader is enabled, and OnDestroyed clears them. FocusArea looks up the first text of the active
 * help area, hides the header's panels and hands the text to FocusNextFrame, which moves the
 * reader there a frame later.
 */
#include "browse/ReaderManager_HelpMain.h"

#include "browse/HeaderManager.h"
#include "platform/core/Log.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/Text.h"

namespace {

// Passes null through, so lookups can be chained without a check at each level.
platform::SceneObject* FirstChild(platform::SceneObject* object) {
    return object && object->ChildCount() > 0 ? &object->Child(0) : nullptr;
}

std::string FocusedName() {
    const platform::ScreenReader* reader = platform::ActiveScreenReader();
    const platform::SceneObject* focused = reader ? reader->FocusedObject() : nullptr;
    return focused ? focused->Name() : std::string();
}

} // namespace

void ReaderManager_HelpMain::OnStarted() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    isAccesibilityEnabled = reader && reader->IsEnabled();
    if (!isAccesibilityEnabled) {
        return;
    }
    platform::Ref<ReaderManager_HelpMain> self(this);
    reader->SetLeftBoundHandler(*this, [self] {
        if (ReaderManager_HelpMain* manager = self.Get()) {
            manager->LeftBorder();
        }
    });
    reader->SetRightBoundHandler(*this, [self] {
        if (ReaderManager_HelpMain* manager = self.Get()) {
            manager->RightBorder();
        }
    });
}

void ReaderManager_HelpMain::OnDestroyed() {
    // isAccesibilityEnabled is true just when OnStarted registered the handlers, so nothing is
    // cleared otherwise.
    if (platform::ScreenReader* reader = platform::ActiveScreenReader();
        reader && isAccesibilityEnabled) {
        reader->ClearBoundHandlers();
    }
}

void ReaderManager_HelpMain::LeftBorder() {
    const std::string name = FocusedName();
    platform::Log("Left border! Current element: " + name);
    // Only the title has a way out to the left, to the header's help button; elsewhere the step is
    // just logged.
    if (name == "TitleText") {
        platform::Log("Go to Help Button!");
        HeaderManager* header = headerManager.Get();
        if (platform::ScreenReader* reader = platform::ActiveScreenReader(); reader && header) {
            reader->SetFocus(header->helpButton.Get());
        }
    }
}

void ReaderManager_HelpMain::RightBorder() {
    platform::Log("Right border! Current element: " + FocusedName());
}

void ReaderManager_HelpMain::FocusArea() {
    platform::SceneObject* area = nullptr;
    if (platform::SceneObject* workArea = WorkArea.Get()) {
        for (platform::SceneObject* child : workArea->Children()) {
            if (child->ActiveFlag()) {
                area = child;
                break;
            }
        }
    }
    // Goes down three levels of first children; with no active area or a shorter chain, container
    // is null and text stays null.
    platform::SceneObject* container = FirstChild(FirstChild(FirstChild(area)));
    platform::SceneObject* text = nullptr;
    if (container) {
        for (platform::SceneObject* child : container->Children()) {
            if (child->FindComponent<platform::Text>()) {
                text = child;
                break;
            }
        }
    }
    if (HeaderManager* header = headerManager.Get()) {
        header->HidePanels();
    }
    StartSequence(FocusNextFrame(text));
}

// The text is held by Ref across the wait and looked up afterwards, as it may be gone by then.
platform::Sequence
ReaderManager_HelpMain::FocusNextFrame(platform::Ref<platform::SceneObject> text) {
    co_await platform::next_frame();
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (!reader) {
        co_return;
    }
    reader->RecomputeReadingOrder();
    if (platform::SceneObject* target = text.Get()) {
        // The first call that finds a text also announces the screen, later ones only move the
        // focus; without a text, announced stays unchanged.
        if (announced) {
            reader->SetFocus(target);
        } else {
            announced = true;
            reader->AnnounceScreen("Ayuda", target);
        }
    }
}

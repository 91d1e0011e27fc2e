/*
 * Opens and closes the two header panels by switching scene objects on and off. Each button method
 * toggles its own panel and hides the other. If the reader was on at the start, it then runs
 * FocusFirstEntry, which places the focus one frame later. Empty panel references are skipped.
 */
#include "browse/HeaderManager.h"

#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"

namespace {

void Hide(const platform::Ref<platform::SceneObject>& panel) {
    if (platform::SceneObject* object = panel.Get()) {
        SetPanelShown(*object, false);
    }
}

void Toggle(const platform::Ref<platform::SceneObject>& panel) {
    if (platform::SceneObject* object = panel.Get()) {
        SetPanelShown(*object, !object->ActiveFlag());
    }
}

} // namespace

void SetPanelShown(platform::SceneObject& panel, bool shown) {
    panel.SetActive(shown);
    // A child's own active flag is overwritten here, so a child hidden separately reappears when
    // the panel is shown.
    for (platform::SceneObject* child : panel.Children()) {
        child->SetActive(shown);
    }
}

void HeaderManager::OnStarted() {
    isAccesibilityEnabled = platform::IsScreenReaderEnabled();
}

void HeaderManager::ShowMainMenuPanel() {
    Toggle(panelMainMenu);
    Hide(panelHelpMenu);
    if (isAccesibilityEnabled) {
        StartSequence(FocusFirstEntry(panelMainMenu));
    }
}

void HeaderManager::ShowHelpPanel() {
    Toggle(panelHelpMenu);
    Hide(panelMainMenu);
    if (isAccesibilityEnabled) {
        if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
            reader->RecomputeReadingOrder(&Object());
        }
        StartSequence(FocusFirstEntry(panelHelpMenu));
    }
}

void HeaderManager::HidePanels() {
    Hide(panelMainMenu);
    Hide(panelHelpMenu);
}

platform::Sequence HeaderManager::FocusFirstEntry(platform::Ref<platform::SceneObject> panel) {
    co_await platform::next_frame();
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    // Looked up only after the wait, because the panel may be gone by the next frame.
    platform::SceneObject* object = panel.Get();
    if (reader && object && object->ChildCount() > 0) {
        reader->SetFocus(&object->Child(0));
    }
}

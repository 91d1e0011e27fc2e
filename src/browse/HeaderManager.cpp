#include "browse/HeaderManager.h"

#include "platform/core/Services.h"
#include "platform/reader/ScreenReader.h"

namespace {

platform::ScreenReader* Reader() {
    return platform::Services::TryGet<platform::ScreenReader>();
}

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
    for (platform::SceneObject* child : panel.Children()) {
        child->SetActive(shown);
    }
}

void HeaderManager::OnStarted() {
    const platform::ScreenReader* reader = Reader();
    isAccesibilityEnabled = reader && reader->IsEnabled();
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
        if (platform::ScreenReader* reader = Reader()) {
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
    platform::ScreenReader* reader = Reader();
    platform::SceneObject* object = panel.Get();
    if (reader && object && object->ChildCount() > 0) {
        reader->SetFocus(&object->Child(0));
    }
}

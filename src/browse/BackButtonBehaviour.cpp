/*
 * Gives one back button the behaviour that fits the active scene. OnStarted picks a handler by
 * scene name and adds it to the button's click, and OnFrame turns the reader's back gesture into a
 * click on the same button, so both routes reach the same handler. The two scene-specific handlers
 * first deal with an open panel and leave the scene only when they find none.
 */
#include "browse/BackButtonBehaviour.h"

#include "app/ClosablePanel.h"
#include "app/OpenedElementHolder.h"
#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "browse/HeaderManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"

namespace {

// Depth first below `object`, itself included, inactive objects too.
platform::SceneObject* FindBelow(platform::SceneObject& object, std::string_view name) {
    if (object.Name() == name) {
        return &object;
    }
    for (platform::SceneObject* child : object.Children()) {
        // Where several objects share the name, the first in depth-first order wins.
        if (platform::SceneObject* found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Unlike Engine::FindActiveObject, finds hidden objects too (the button to show again is hidden
// while the element panel is open).
platform::SceneObject* FindIncludingInactive(std::string_view name) {
    for (platform::SceneObject* root : platform::Engine::Current().AllRoots()) {
        if (platform::SceneObject* found = FindBelow(*root, name)) {
            return found;
        }
    }
    return nullptr;
}

void Close(platform::SceneObject& panelObject) {
    // Closing goes through the panel's own ClosePanel instead of just hiding the object. An object
    // without a ClosablePanel is left as it is and logged.
    if (auto* panel = panelObject.FindComponent<ClosablePanel>()) {
        panel->ClosePanel();
        return;
    }
    platform::LogError("\"" + panelObject.Name() + "\" has no panel to close");
}

} // namespace

void BackButtonBehaviour::OnStarted() {
    Object().SetActive(true);
    button = Object().FindComponent<platform::Button>();
    currentScene = platform::Engine::Current().ActiveSceneName();
    platform::Button* own = button.Get();
    // Without a button there is nothing to attach to, and OnFrame ignores the gesture for the same
    // reason.
    if (!own) {
        return;
    }
    // Stays null in scenes not listed below; the button then gets no handler here, though the
    // gesture still clicks it.
    void (BackButtonBehaviour::*handler)() = nullptr;
    if (currentScene == scenenames::BilleteMain) {
        handler = &BackButtonBehaviour::ClickSceneBillete;
    } else if (currentScene == scenenames::ARScene) {
        handler = &BackButtonBehaviour::ClickSceneAR;
    } else if (currentScene == scenenames::HelpMain || currentScene == scenenames::ContractScene ||
               currentScene == scenenames::AgradecimientostScene) {
        handler = &BackButtonBehaviour::Back;
    }
    if (handler) {
        own->onClick.Add(*this, handler);
    }
}

void BackButtonBehaviour::OnFrame() {
    const auto* input = platform::Services::TryGet<platform::Input>();
    // A missing input service counts as no gesture.
    if (input == nullptr || !input->HasReaderGesture(platform::ReaderGesture::Back)) {
        return;
    }
    // Pressed, not called: the key does exactly what the button does on this screen.
    if (platform::Button* own = button.Get()) {
        own->Click();
    }
}

void BackButtonBehaviour::Back() {
    BackStep();
}

void BackButtonBehaviour::ClickSceneBillete() {
    platform::Engine& engine = platform::Engine::Current();
    // The order sets what one press closes: with both panels open, this press closes only the
    // element panel and returns, leaving the information panel for a later press.
    if (platform::SceneObject* element = engine.FindActiveObject("ElementoInfo")) {
        // The header is optional; without it the element panel still closes.
        if (HeaderManager* header = headerManager.Get()) {
            header->HidePanels();
        }
        Close(*element);
        if (platform::SceneObject* info = FindIncludingInactive("b_info")) {
            info->SetActive(true);
        }
        return;
    }
    if (platform::SceneObject* information = engine.FindActiveObject("BilleteInfo")) {
        Close(*information);
        return;
    }
    // Reached only when neither panel is active, so a press never closes a panel and leaves the
    // scene at once.
    engine.LoadScene(std::string(scenenames::MainUI));
}

void BackButtonBehaviour::ClickSceneAR() {
    platform::SceneObject* holder =
        platform::Engine::Current().FindActiveObject("TouchesElementHandler");
    // A missing holder object or component counts as no open panel, so the press goes on to Back.
    auto* touches = holder ? holder->FindComponent<OpenedElementHolder>() : nullptr;
    if (touches && touches->IsElementPanelActive()) {
        touches->Stop();
        // Returning here spends the press on the element panel; going on would also leave the
        // scene.
        return;
    }
    Back();
}

/*
 * Decides by device model whether the AR scene may open. ValidateDeviceModelAREscene either loads
 * the scene or raises the alert, and AcceptButton later closes the alert and restores the home
 * screen. Both read the active scene's name first, because the carousel is hidden and brought back
 * only on the home screen.
 */
#include "ar/ButtonARBehavior.h"

#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/core/Require.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"

#include <algorithm>

bool IsRefusedARDevice(std::string_view model) {
    // A prefix also covers longer identifiers: "iPhone5,1" would match "iPhone5,10" too.
    return std::any_of(ButtonARBehavior::refusedModelPrefixes.begin(),
                       ButtonARBehavior::refusedModelPrefixes.end(),
                       [&](std::string_view prefix) { return model.starts_with(prefix); });
}

void ButtonARBehavior::ValidateDeviceModelAREscene() {
    const platform::Device* device = platform::Services::TryGet<platform::Device>();
    // Without a device service the model is empty; an empty string begins with none of the
    // prefixes, so AR is not refused.
    const std::string model = device != nullptr ? device->DeviceModel() : std::string();
    currentScene = platform::Engine::Current().ActiveSceneName();
    if (IsRefusedARDevice(model)) {
        if (currentScene == scenenames::MainUI) {
            platform::Require(canvasCarrousel, *this, "canvasCarrousel").SetActive(false);
        }
        platform::Require(alertPopup, *this, "alertPopup").SetActive(true);
        return;
    }
    // The camera object and its scene manager are required only on this path, so a refused device
    // gets its alert without them.
    platform::SceneObject& camera = platform::Require(mainCamera, *this, "mainCamera");
    platform::Require(camera.FindComponent<SceneManagerClass>(), "SceneManagerClass on mainCamera")
        .LoadScene(std::string(scenenames::ARScene));
}

void ButtonARBehavior::AcceptButton() {
    currentScene = platform::Engine::Current().ActiveSceneName();
    if (currentScene == scenenames::MainUI) {
        platform::SceneObject& group = platform::Require(b_goRA, *this, "b_goRA");
        group.SetActive(true);
        // Only the first two children are switched on, and a group with fewer is accepted.
        for (std::size_t i = 0; i < 2 && i < group.ChildCount(); ++i) {
            group.Child(i).SetActive(true);
        }
        Object().SetActive(true);
        StartSequence(ShowCarouselLater());
    }
    platform::Require(alertPopup, *this, "alertPopup").SetActive(false);
}

platform::Sequence ButtonARBehavior::ShowCarouselLater() {
    // The wait matters for the pause, not its length: it lets the carousel return after the button
    // group.
    co_await platform::realtime_seconds(0.0f);
    // Looked up after the wait and allowed to be null, since the object may have gone meanwhile.
    if (platform::SceneObject* carousel = canvasCarrousel.Get()) {
        carousel->SetActive(true);
    }
}

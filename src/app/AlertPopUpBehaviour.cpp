/*
 * Shows a scene's notice at start depending on the platform and hides it on its button; an unset
 * reference is logged at start and ignored at the button.
 */
#include "app/AlertPopUpBehaviour.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"

void AlertPopUpBehaviour::OnStarted() {
    if (!alertPopup) {
        platform::LogError("AlertPopUpBehaviour: alertPopup not set");
        return;
    }
    if (platform::Services::Get<platform::Device>().Platform() !=
        platform::RuntimePlatform::IPhonePlayer) {
        alertPopup->SetActive(true);
    }
}

void AlertPopUpBehaviour::AcceptButton() {
    if (alertPopup) {
        alertPopup->SetActive(false);
    }
}

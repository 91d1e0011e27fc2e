#include "app/OpenUrl.h"

#include "platform/core/Services.h"
#include "platform/device/Device.h"

void OpenUrl::Open(const std::string& url) {
    // The device decides which addresses it hands to the system and reports refusals itself.
    platform::Services::Get<platform::Device>().OpenUrl(url);
}

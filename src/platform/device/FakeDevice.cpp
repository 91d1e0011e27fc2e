/*
 * Takes reachability from the settings, with a default, and sorts addresses by the same
 * IsWebAddress check as DesktopDevice, but starts no browser.
 */
#include "platform/device/FakeDevice.h"

#include "platform/device/WebAddress.h"

namespace platform {

NetworkReachability FakeDevice::InternetReachability() const {
    return settings.reachability.value_or(NetworkReachability::ReachableViaLocalAreaNetwork);
}

OpenUrlStatus FakeDevice::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        refusedUrls.emplace_back(url);
        return OpenUrlStatus::Refused;
    }
    openedUrls.emplace_back(url);
    return OpenUrlStatus::Opened;
}

} // namespace platform

/*
 * Joins a prefix and an identifier chosen by platform; the Android scheme is fixed here, the other
 * prefixes come from the settings, and desktop takes the last return.
 */
#include "startup/StorePage.h"

std::string StorePageUrl(platform::RuntimePlatform platform, const AppSettings& settings) {
    switch (platform) {
    case platform::RuntimePlatform::Android:
        return "market://details?id=" + settings.storePackageId;
    case platform::RuntimePlatform::IPhonePlayer:
        return settings.storeIosPrefix + settings.storeAppId;
    case platform::RuntimePlatform::Desktop:
        break;
    }
    return settings.storeWebUrlPrefix + settings.storePackageId;
}

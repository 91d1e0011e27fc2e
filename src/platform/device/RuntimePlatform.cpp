/*
 * Turns a platform into its fixed name and reads a name back, so what PlatformName returns parses
 * to the same value.
 */
#include "platform/device/RuntimePlatform.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Desktop:
        return "Desktop";
    }
    // Reached only by a value outside the enumerators; the function still needs a result for it.
    return "Desktop";
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view text) {
    std::string lower(text);
    // Goes through unsigned char because std::tolower is undefined for negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "android") {
        return RuntimePlatform::Android;
    }
    if (lower == "iphoneplayer" || lower == "ios" || lower == "iphone") {
        return RuntimePlatform::IPhonePlayer;
    }
    if (lower == "desktop") {
        return RuntimePlatform::Desktop;
    }
    return std::nullopt;
}

} // namespace platform

// Which kind of system the app runs on, as the few rules that name a platform need it.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

// "Android", "IPhonePlayer" or "Desktop".
std::string_view PlatformName(RuntimePlatform platform);

// The inverse of PlatformName, ignoring case; also takes "ios" and "iphone" for IPhonePlayer.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view text);

} // namespace platform

// The one kind of address the app may hand to the system to open: a web page.
#pragma once

#include <string_view>

namespace platform {

// An "http://" or "https://" address (scheme in any case) with a host, and no spaces or control
// characters. Anything else (file:, javascript:, custom schemes, option-like text) is refused.
bool IsWebAddress(std::string_view url);

} // namespace platform

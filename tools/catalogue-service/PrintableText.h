// Makes outside text safe for a log line: control bytes become \xNN escapes and long texts are
// cut, so a request path can neither break a line nor flood the log.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue_service {

std::string PrintableText(std::string_view text, std::size_t longest = 300);

} // namespace catalogue_service

// Reading the decimal integers the service receives in paths and finds in the catalogue: dates
// (milliseconds since 1970, blanks allowed around the digits) and version numbers (digits only).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace catalogue_service {

// A date text: optional blanks, an optional "-", digits, optional blanks; none when anything else
// is there or the number does not fit 64 bits.
std::optional<std::int64_t> ParseDateText(std::string_view text);

// A version number: one or more digits and nothing else; none when it does not fit 64 bits.
std::optional<std::int64_t> ParseVersionNumber(std::string_view text);

} // namespace catalogue_service

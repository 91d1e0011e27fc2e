/*
 * Parses whole decimal numbers strictly with from_chars, which ignores the locale and reports
 * overflow. Dates may have blanks around them and a minus sign; version numbers may not.
 */
#include "catalogue-service/DecimalText.h"

#include <charconv>

namespace catalogue_service {
namespace {

constexpr std::string_view blanks = " \t\r\n\v\f";

std::optional<std::int64_t> ParseWhole(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Empty text and overflow set `error`; trailing characters, as in "12x", leave `stop` short of
    // the end.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int64_t> ParseDateText(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Finds something for certain, as `first` already showed a character that is not blank.
    const auto last = text.find_last_not_of(blanks);
    return ParseWhole(text.substr(first, last - first + 1));
}

std::optional<std::int64_t> ParseVersionNumber(std::string_view text) {
    // from_chars takes a leading "-", which no version number has.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    return ParseWhole(text);
}

} // namespace catalogue_service

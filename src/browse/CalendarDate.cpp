/*
 * Turns release-date text into a checked calendar date. ReadCalendarDate trims the text, then
 * tries the forms in a fixed order: a long run of digits as milliseconds, then year-first fields,
 * then day-first fields with slashes. The written forms pass through Split3, Field and Checked,
 * and a failure at any of these steps ends as an empty result.
 */
#include "browse/CalendarDate.h"

#include <charconv>
#include <chrono>
#include <cstdint>

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A field of exactly `digits` digits (1 or 2 for day and month when `digits` is 0).
std::optional<int> Field(std::string_view text, std::size_t digits) {
    const bool lengthOk =
        digits == 0 ? (text.size() == 1 || text.size() == 2) : text.size() == digits;
    if (!lengthOk || !AllDigits(text)) {
        return std::nullopt;
    }
    int value = 0;
    // The text is all digits and at most four long in the calls here, so the conversion cannot
    // fail or overflow.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<CalendarDate> Checked(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // Two digits still allow month 13 or 30 February; ok() rejects both and knows leap years.
    if (!date.ok()) {
        return std::nullopt;
    }
    return CalendarDate{year, month, day};
}

// Three fields split by `separator`; none when there are not exactly three.
bool Split3(std::string_view text, char separator, std::string_view parts[3]) {
    const std::size_t first = text.find(separator);
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t second = text.find(separator, first + 1);
    if (second == std::string_view::npos ||
        text.find(separator, second + 1) != std::string_view::npos) {
        return false;
    }
    // For "2021-09-23" the separators are at 4 and 7, giving "2021", "09" and "23". A part may be
    // empty, as in "2021--23"; Field rejects it later.
    parts[0] = text.substr(0, first);
    parts[1] = text.substr(first + 1, second - first - 1);
    parts[2] = text.substr(second + 1);
    return true;
}

std::optional<CalendarDate> FromMilliseconds(std::string_view text) {
    std::int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    // A count too large for 64 bits gives no date.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Rounding down to whole days drops the time of day: 200000000 ms is about 2.31 days, so day
    // 2, which is 3 January 1970.
    const auto days = std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(milliseconds)));
    const std::chrono::year_month_day date{days};
    return CalendarDate{static_cast<int>(date.year()),
                        static_cast<int>(static_cast<unsigned>(date.month())),
                        static_cast<int>(static_cast<unsigned>(date.day()))};
}

} // namespace

std::optional<CalendarDate> ReadCalendarDate(std::string_view text) {
    // Trimmed first, because a leading blank would otherwise make the cut below leave nothing.
    text = Trim(text);
    // Eight digits or fewer would be a bare year or a compact date, not a count of milliseconds.
    if (AllDigits(text) && text.size() > 8) {
        return FromMilliseconds(text);
    }
    // A time after the date is ignored.
    if (const std::size_t cut = text.find_first_of("T "); cut != std::string_view::npos) {
        text = text.substr(0, cut);
    }
    std::string_view parts[3];
    // The length of the first part tells year-first from day-first slashes. Dashes are read
    // year-first only: "23-09-2021" enters here, fails the four-digit year and gives none.
    if (Split3(text, '-', parts) || (Split3(text, '/', parts) && parts[0].size() == 4)) {
        const auto year = Field(parts[0], 4);
        const auto month = Field(parts[1], 0);
        const auto day = Field(parts[2], 0);
        if (year && month && day) {
            return Checked(*year, *month, *day);
        }
        return std::nullopt;
    }
    if (Split3(text, '/', parts)) {
        const auto day = Field(parts[0], 0);
        const auto month = Field(parts[1], 0);
        const auto year = Field(parts[2], 4);
        if (year && month && day) {
            return Checked(*year, *month, *day);
        }
    }
    return std::nullopt;
}

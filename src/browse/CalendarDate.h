// A bill's release date read as a calendar date, for the sort by date and the carousel's upper
// text. The catalogue keeps it as text in whatever form the service delivers.
#pragma once

#include <compare>
#include <optional>
#include <string_view>

struct CalendarDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    auto operator<=>(const CalendarDate&) const = default;
};

// Reads "2021-09-23" (optionally followed by a time, "2021-09-23T00:00:00" or
// "2021-09-23 00:00"), "2021/09/23", "23/09/2021" (day first, as Spanish dates are written) and a
// count of milliseconds since 1970-01-01 UTC (the catalogue's own date form). Surrounding blanks
// are ignored; anything else, or a day that does not exist, reads as none.
std::optional<CalendarDate> ReadCalendarDate(std::string_view text);

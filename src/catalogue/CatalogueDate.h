// Catalogue dates: text holding a decimal count of milliseconds since 1970-01-01 00:00 UTC,
// always compared as 64-bit numbers.
#pragma once

#include <cstdint>
#include <string_view>

// Blanks (space, tab, line breaks) may surround the number, and a sign may lead its digits.
// Anything else, an empty or blank text, or a number beyond 64 bits throws CatalogueError.
std::int64_t ParseDate(std::string_view text);

// As ParseDate, except that the empty text counts as 0 (a catalogue that has no date yet).
std::int64_t ParseDateOrZero(std::string_view text);

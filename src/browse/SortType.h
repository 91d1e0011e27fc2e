// The carousel's sort orders, stored as a 32-bit int, with the name each is shown and spoken by.
#pragma once

#include <cstdint>
#include <string>

enum class SortType : std::int32_t { ReleaseDate = 0, Denomination = 1, Family = 2 };

// "fecha de puesta en circulación", "denominación" or "familia"; any other value throws
// std::invalid_argument "Not specified case".
std::string SortTypeSpanishName(SortType sortType);

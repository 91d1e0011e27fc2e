/*
 * Maps each sort order to its Spanish name, and throws for a number cast to SortType that matches
 * no enumerator.
 */
#include "browse/SortType.h"

#include <stdexcept>

std::string SortTypeSpanishName(SortType sortType) {
    switch (sortType) {
    case SortType::ReleaseDate:
        return "fecha de puesta en circulación";
    case SortType::Denomination:
        return "denominación";
    case SortType::Family:
        return "familia";
    }
    throw std::invalid_argument("Not specified case");
}

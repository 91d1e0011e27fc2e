// The carousel's sort orders over catalogue bills: the comparison of two bills for each order
// and the descending sort of the catalogue list.
#pragma once

#include "browse/SortType.h"
#include "catalogue/Bill.h"

#include <memory>
#include <vector>

// Negative, zero or positive as `a` sorts before, with or after `b` in ascending order:
// ReleaseDate by calendar date (a date that does not read sorts first); Denomination by
// denomination, then idBill; Family by the Spanish text order of the families, as
// Denomination when they are the same text. Other values throw "Not specified case".
int CompareBills(SortType sortType, const Bill& a, const Bill& b);

// Sorts ascending (equal bills keep their order), then reverses: newest, largest or last family
// first. A missing entry sorts last. Writes one error line per release date that does not read.
void SortBillsDescending(std::vector<std::shared_ptr<Bill>>& bills, SortType sortType);

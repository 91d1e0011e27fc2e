/*
 * Orders bills by date, denomination or family. CompareBills picks the comparison for the chosen
 * order, and SortBillsDescending hands it to a stable ascending sort whose result it reverses.
 * Release dates are text that is read again for each comparison, so unreadable ones are logged in
 * a pass of their own before the sort, once per bill.
 */
#include "browse/BillSorting.h"

#include "browse/CalendarDate.h"
#include "browse/SpanishCollation.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Two dates that do not read count as equal, so such bills end up together.
int CompareDates(const Bill& a, const Bill& b) {
    const std::optional<CalendarDate> dateA = ReadCalendarDate(a.releaseDate);
    const std::optional<CalendarDate> dateB = ReadCalendarDate(b.releaseDate);
    if (dateA == dateB) {
        return 0;
    }
    // No date is smaller than any date (std::optional's order).
    return dateA < dateB ? -1 : 1;
}

// idBill breaks ties: a 50 with id 3 sorts before a 50 with id 7.
int CompareDenominations(const Bill& a, const Bill& b) {
    if (a.denomination != b.denomination) {
        return a.denomination < b.denomination ? -1 : 1;
    }
    if (a.idBill != b.idBill) {
        return a.idBill < b.idBill ? -1 : 1;
    }
    return 0;
}

} // namespace

int CompareBills(SortType sortType, const Bill& a, const Bill& b) {
    switch (sortType) {
    case SortType::ReleaseDate:
        return CompareDates(a, b);
    case SortType::Denomination:
        return CompareDenominations(a, b);
    case SortType::Family:
        if (a.family == b.family) {
            return CompareDenominations(a, b);
        }
        // Only differing families get here, and the text order alone decides, without a
        // denomination tie-break.
        return CompareSpanish(a.family, b.family);
    }
    throw std::invalid_argument("Not specified case");
}

void SortBillsDescending(std::vector<std::shared_ptr<Bill>>& bills, SortType sortType) {
    // Checked before sorting, so an unknown order leaves the list as it was.
    if (sortType != SortType::ReleaseDate && sortType != SortType::Denomination &&
        sortType != SortType::Family) {
        throw std::invalid_argument("Not specified case");
    }
    if (sortType == SortType::ReleaseDate) {
        for (const auto& bill : bills) {
            if (bill && !ReadCalendarDate(bill->releaseDate)) {
                platform::LogError("releaseDate \"" + bill->releaseDate + "\" of bill " +
                                   std::to_string(bill->idBill) + " is not a date");
            }
        }
    }
    std::stable_sort(bills.begin(), bills.end(),
                     [sortType](const std::shared_ptr<Bill>& a, const std::shared_ptr<Bill>& b) {
                         if (!a || !b) {
                             // Missing entries first, so that they end up last.
                             return !a && b;
                         }
                         return CompareBills(sortType, *a, *b) < 0;
                     });
    // Reversing also flips equal bills: 20, 50a, 50b becomes 50b, 50a, 20.
    std::reverse(bills.begin(), bills.end());
}

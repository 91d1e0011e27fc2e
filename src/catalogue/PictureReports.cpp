/*
 * Adds up the expected reports by walking the bills, skipping null entries: two bills with five
 * elements give eleven.
 */
#include "catalogue/PictureReports.h"

std::size_t CountPictureReports(const Save& save) {
    std::size_t reports = 0;
    for (const auto& bill : save.bills) {
        if (!bill) {
            continue;
        }
        reports += 3;
        for (const auto& element : bill->elements) {
            if (element) {
                ++reports;
            }
        }
    }
    return reports;
}

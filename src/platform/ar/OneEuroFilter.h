// Smooths a noisy value of several numbers (a note's corners) without lag on fast moves: a
// low-pass filter whose cut-off frequency rises with the value's speed, so a still note stops
// shaking and a moving one is followed closely (Casiez, Roussel and Vogel's One-Euro filter).
// All numbers share one cut-off, taken from their common speed, so they move together.
#pragma once

#include <span>
#include <vector>

namespace platform {

struct OneEuroSettings {
    // Cut-off (Hz) when still: lower removes more shake.
    double minCutoff = 1.0;
    // How fast the cut-off rises with speed (per unit of the value a second): higher lags less.
    double beta = 0.05;
    // Cut-off (Hz) of the speed estimate itself.
    double speedCutoff = 1.0;
};

class OneEuroFilter {
public:
    explicit OneEuroFilter(OneEuroSettings settings = {}) : settings(settings) {}

    // The first call (and the first after Reset, or one with another count) passes the values
    // through. `seconds` since the previous call; not positive counts as a thirtieth.
    const std::vector<double>& Filter(std::span<const double> values, double seconds);
    void Reset() { filtered.clear(); }

    const std::vector<double>& Value() const { return filtered; }

private:
    OneEuroSettings settings;
    std::vector<double> filtered;
    double speed = 0.0;
};

} // namespace platform

/*
 * Smooths a set of numbers in place, with one blending weight for all of them that grows with
 * their shared speed.
 */
#include "platform/ar/OneEuroFilter.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// The weight of the new value: at 1 Hz and a thirtieth of a second it is about 0.17, and it nears
// 1 as the cut-off or the time step grows.
double Smoothing(double cutoff, double seconds) {
    const double tau = 1.0 / (2.0 * std::numbers::pi * cutoff);
    return 1.0 / (1.0 + tau / seconds);
}

} // namespace

const std::vector<double>& OneEuroFilter::Filter(std::span<const double> values, double seconds) {
    if (filtered.size() != values.size()) {
        filtered.assign(values.begin(), values.end());
        speed = 0.0;
        return filtered;
    }
    // Written as a negation so that NaN is caught too.
    if (!(seconds > 0.0)) {
        seconds = 1.0 / 30.0;
    }
    // The common speed: the root mean square of the numbers' rates of change.
    double squares = 0.0;
    // Speed is measured from the last smoothed values, so they must not be updated before this
    // loop ends.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double rate = (values[i] - filtered[i]) / seconds;
        squares += rate * rate;
    }
    const double rawSpeed = values.empty() ? 0.0 : std::sqrt(squares / values.size());
    speed += Smoothing(settings.speedCutoff, seconds) * (rawSpeed - speed);
    const double alpha = Smoothing(settings.minCutoff + settings.beta * speed, seconds);
    for (std::size_t i = 0; i < values.size(); ++i) {
        filtered[i] += alpha * (values[i] - filtered[i]);
    }
    return filtered;
}

} // namespace platform

/*
 * Checks a smoothing filter that must calm the shake of a resting value and still keep up with a
 * fast one. Each call passes the raw values with the time since the last call, and the filter
 * carries its state over until it is reset or the number of values changes.
 */
#include "platform/ar/OneEuroFilter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

namespace platform {
namespace {

constexpr double frame = 1.0 / 30.0;

TEST(OneEuroFilterTest, StartsWhereTheValueIsAndStaysOnAStillValue) {
    OneEuroFilter filter;
    const double values[2] = {10.0, -4.0};
    EXPECT_EQ(filter.Filter(values, frame), (std::vector<double>{10.0, -4.0}));
    for (int i = 0; i < 5; ++i) {
        filter.Filter(values, frame);
    }
    EXPECT_EQ(filter.Value(), (std::vector<double>{10.0, -4.0}));
}

TEST(OneEuroFilterTest, QuietensShakeOfAStillValue) {
    OneEuroFilter filter;
    cv::RNG rng(3);
    double rawSquares = 0;
    double smoothSquares = 0;
    for (int i = 0; i < 300; ++i) {
        const double value[1] = {100.0 + rng.gaussian(0.5)};
        const double out = filter.Filter(value, frame)[0];
        // Skips the first second, while the filter is still moving away from its first noisy
        // value.
        if (i >= 30) {
            rawSquares += (value[0] - 100) * (value[0] - 100);
            smoothSquares += (out - 100) * (out - 100);
        }
    }
    // A fifth of the squared error means shake below about 45 % of the raw size, as the root of
    // 0.2 is 0.447.
    EXPECT_LT(smoothSquares, rawSquares * 0.2);
}

TEST(OneEuroFilterTest, FollowsAFastMoveClosely) {
    // 600 pixels a second: a plain low-pass filter at the still cut-off would trail by tens.
    OneEuroFilter filter;
    double lag = 0;
    for (int i = 0; i < 60; ++i) {
        const double value[1] = {600.0 * i * frame};
        lag = value[0] - filter.Filter(value, frame)[0];
    }
    EXPECT_GT(lag, 0.0);
    // The value moves 20 pixels a frame, so the output may trail by a fifth of one frame's move.
    EXPECT_LT(lag, 4.0);
}

TEST(OneEuroFilterTest, ResetOrAnotherCountStartsAgain) {
    OneEuroFilter filter;
    const double a[1] = {1.0};
    const double b[1] = {50.0};
    const double two[2] = {7.0, 8.0};
    filter.Filter(a, frame);
    filter.Reset();
    EXPECT_EQ(filter.Filter(b, frame)[0], 50.0);
    // Two values after one restart the filter without Reset, so they come back unchanged.
    EXPECT_EQ(filter.Filter(two, frame), (std::vector<double>{7.0, 8.0}));
}

} // namespace
} // namespace platform

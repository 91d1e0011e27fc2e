// Tolerant comparisons for computed vectors and rotations.
#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

#include <gtest/gtest.h>

namespace mathtest {

inline void ExpectNear(platform::Vec3 actual, platform::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The same rotation (q and -q are equal rotations).
inline void ExpectSameRotation(const platform::Quat& actual, const platform::Quat& expected) {
    EXPECT_NEAR(platform::Angle(actual, expected), 0.0f, 0.05f);
}

} // namespace mathtest
